// The desktop program: splash, main window, message loop.

#include "core/app/allocator_tuning.h"
#include "core/app/product.h"
#include "gui/app/info_options.h"
#include "gui/app/program_home.h"
#include "gui/app/program_run.h"
#include "gui/app/qt_texts.h"

#include <QApplication>

// The order matters: the info options are answered before QApplication exists, and the data home
// is resolved after it exists.
int main(int argc, char* argv[]) {
    if (const auto exitCode = pentad::gui::answerInfoOption(argc, argv))
        return *exitCode;
    pentad::app::keepLargeBlocksForReuse();
    pentad::gui::useChineseFormats();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pentad"));
    QApplication::setApplicationDisplayName(pentad::product::kTitle);
    pentad::gui::installChineseQtTexts(app);

    // The program name is dropped; dataPathsOf removes --home and its directory from this list.
    QStringList args = QApplication::arguments().mid(1);
    const auto paths = pentad::gui::dataPathsOf(args);
    // A bad --home has already been shown in a message box; exit code 2 ends the program without a
    // main window.
    if (!paths)
        return 2;

    // run owns the splash and the main window for the whole event loop; both are destroyed only
    // after exec returns.
    const pentad::gui::ProgramRun run =
        pentad::gui::startRun(*paths, QApplication::applicationDirPath());
    return QApplication::exec();
}
