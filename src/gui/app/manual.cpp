#include "gui/app/manual.h"

#include "core/app/data_home.h"
#include "gui/app/manual_window.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/prompt.h"

#include <QDir>
#include <QUrl>
#include <QWidget>

namespace pentad::gui {

namespace {

const QString kManualFolder = QStringLiteral("manual");

// The address of a page ("a.html#b") in the manual's folder.
QUrl pageUrl(const QString& folder, const QString& page) {
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(folder).filePath(page.left(hash)));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return url;
}

// The manual window of the window in front; a window of its own keeps it usable beside a
// modal dialog, and one is made once per window.
void showInOwnWindow(QWidget* parent, const QString& folder, const QUrl& page) {
    QWidget* owner = parent ? parent->window() : nullptr;
    TfrmManual* window =
        owner ? owner->findChild<TfrmManual*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        window = new TfrmManual(pageUrl(folder, kManualContents), owner);
    window->showPage(page);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void openManual(QWidget* parent, const QString& programDir, const QString& page) {
    const QString folder = app::findProgramFile(programDir, kManualFolder);
    if (folder.isEmpty()) {
        Prompt::info(parent, QStringLiteral("找不到帮助文件：%1")
                                 .arg(QDir::toNativeSeparators(
                                     QDir(programDir).absoluteFilePath(kManualFolder))));
        return;
    }
    const QUrl url = pageUrl(folder, page);
    if (!openOnDesktop(url))
        showInOwnWindow(parent, folder, url);
}

} // namespace pentad::gui
