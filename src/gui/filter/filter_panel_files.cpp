// The files of the bet filter: filter settings (.sfl and the automatic file) and results.

#include "gui/filter/filter_panel.h"

#include "core/filter/filter_file.h"
#include "core/filter/result_file.h"
#include "gui/filter/result_model.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/result_save.h"
#include "gui/widgets/scheme_file.h"
#include "gui/widgets/status_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>

namespace pentad::gui {

void FilterPanel::cmdSaveFltClick() {
    // The scheme name changes only when a path comes back, so a cancelled save keeps the old name.
    if (const auto path = saveSchemeAs(this, context().paths().filterDir, state()))
        schemeName_ = QFileInfo(*path).completeBaseName();
}

void FilterPanel::cmdOpenFltClick() {
    // The question comes before the file dialog, so declining leaves everything as it was.
    if (!Prompt::confirm(this, QStringLiteral("该操作会清除当前的过滤设置，是否继续？")))
        return;
    QString path = Prompt::openFileName(this, QStringLiteral("打开过滤条件"), kFilterFileType,
                                        context().paths().filterDir);
    if (path.isEmpty())
        return;
    // A typed name without its extension: when it does not exist but the same name with ".sfl"
    // does, that file is opened.
    if (!QFileInfo::exists(path) &&
        QFileInfo::exists(Prompt::withExtension(path, QStringLiteral("sfl"))))
        path = Prompt::withExtension(path, QStringLiteral("sfl"));
    if (openFilter(path))
        schemeName_ = QFileInfo(path).completeBaseName();
}

bool FilterPanel::openFilter(const QString& path) {
    // The file is read into a copy of the current state; on failure nothing is applied and the
    // error is shown.
    filter::FilterState s = state();
    QString error;
    QStringList ignored;
    if (!filter::openFilterFile(path, s, &error, &ignored)) {
        Prompt::info(this, error);
        return false;
    }
    applyState(s);
    // Ignored lines are reported after applying, so the user sees the pages as the file left them.
    if (!ignored.isEmpty())
        Prompt::info(this, filter::ignoredLinesText(ignored));
    return true;
}

void FilterPanel::openAutomaticFilter() {
    const QString path = context().paths().autoFilterFile;
    if (!QFileInfo::exists(path))
        return; // nothing saved yet: the defaults stand
    openFilter(path);
}

void FilterPanel::saveAutomaticFilter() {
    QString error;
    if (!filter::saveFilterFile(context().paths().autoFilterFile, state(), &error))
        Prompt::info(this, error);
}

void FilterPanel::cmdSaveResultClick() {
    if (results_->rowCount() == 0) {
        Prompt::info(this, QStringLiteral("您还没有投注或是投注结果为0 。"));
        return;
    }
    saveBetsAs(this, results_->bets(), cmbSItem_->currentText(), context().settings(),
               context().paths().resultDir);
}

void FilterPanel::munOpenResultClick() {
    // Switches to the filter panel first, since the action can be triggered while another panel is
    // current.
    if (context().currentPanel() != app::PanelCode::Select)
        context().requestPanel(app::PanelCode::Select);
    const QString path = Prompt::openFileName(this, QStringLiteral("打开投注"), plainResultFilter(),
                                              context().paths().resultDir);
    // A cancelled dialog or a name isOpenableResultName rejects ends here silently.
    if (path.isEmpty() || !filter::isOpenableResultName(path))
        return;
    TfrmWait& wait = context().wait();
    wait.showOver();
    QString error;
    const auto bets = filter::readResultFile(path, &error);
    // The wait window is hidden before any prompt can appear.
    wait.hide();
    if (!bets) {
        Prompt::info(this, error);
        return;
    }
    // A file without bets keeps the current results and says so.
    if (bets->empty()) {
        Prompt::info(this, QStringLiteral("该文件中没有投注号码，投注结果未改变。"));
        return;
    }
    // Asks only when the grid already holds bets.
    if (!mayReplaceResults())
        return;
    results_->setBets(*bets);
    showCount();
}

} // namespace pentad::gui
