// 交集运算: the intersection tool, started from the desktop program's menu or on its own;
// result files named on the command line (or dropped on its icon) are listed at once.

#include "core/app/allocator_tuning.h"
#include "gui/app/program_home.h"
#include "gui/app/qt_texts.h"
#include "overlap/overlap_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    pentad::app::keepLargeBlocksForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pentad"));
    QApplication::setApplicationDisplayName(QStringLiteral("交集运算"));
    pentad::gui::installChineseQtTexts(app);

    QStringList args = QApplication::arguments().mid(1);
    const auto paths = pentad::gui::dataPathsOf(args);
    if (!paths)
        return 2;

    pentad::overlap::OverlapWindow window(*paths);
    window.show();
    if (!args.isEmpty())
        window.addFiles(args);
    return QApplication::exec();
}
