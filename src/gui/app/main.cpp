// The desktop program: splash, main window, message loop.

#include "core/app/allocator_tuning.h"
#include "core/app/data_home.h"
#include "core/app/product.h"
#include "gui/app/program_start.h"
#include "gui/app/qt_texts.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    pentad::app::keepLargeBlocksForReuse();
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

    const pentad::gui::ProgramRun run =
        pentad::gui::startProgram(paths, QApplication::applicationDirPath());
    return QApplication::exec();
}
