// The desktop program: splash, main window, message loop.

#include "core/app/allocator_tuning.h"
#include "core/app/data_home.h"
#include "core/app/product.h"
#include "gui/app/qt_texts.h"
#include "gui/app/tfrm_flash.h"
#include "gui/app/tfrm_main.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    pentad::app::keepLargeBlocksForReuse();
    pentad::gui::useChineseFormats();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pentad"));
    QApplication::setApplicationDisplayName(pentad::product::kTitle);
    pentad::gui::installChineseQtTexts(app);

    QStringList args = QApplication::arguments().mid(1);
    QString optionError;
    const QString homeOption = pentad::app::takeHomeOption(args, &optionError);
    if (!optionError.isEmpty()) {
        QMessageBox::warning(nullptr, QStringLiteral("提示"), optionError);
        return 2;
    }
    const pentad::app::DataPaths paths(
        pentad::app::resolveDataHome(QApplication::applicationDirPath(), homeOption));

    auto* splash = new pentad::gui::TfrmFlash(QApplication::applicationDirPath() +
                                              QStringLiteral("/Image/Flash.bmp"));
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    pentad::gui::TfrmMain window(paths);
    splash->startFade();
    window.show();
    splash->raise();
    return QApplication::exec();
}
