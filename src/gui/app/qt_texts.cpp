/*
 * Puts Qt's own texts and the formatting locale in Chinese (China): one function loads and
 * installs a qtbase translator, the other sets LC_ALL and the default QLocale.
 */
#include "gui/app/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace pentad::gui {

bool installChineseQtTexts(QCoreApplication& app) {
    // Parented to the application, so an installed translator lives as long as it does; it is
    // deleted below when no folder held the file.
    auto* translator = new QTranslator(&app);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QStringList folders = {QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders)
        if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

void useChineseFormats() {
    qputenv("LC_ALL", "zh_CN.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

} // namespace pentad::gui
