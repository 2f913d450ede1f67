// The bet filter and the bet ledger: recording the listed bets with the scheme as it stands,
// and opening a record's bets or scheme.

#include "gui/filter/filter_panel.h"

#include "core/ledger/ledger_record.h"
#include "gui/filter/result_model.h"
#include "gui/ledger/ledger_entry_dialog.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"

#include <QComboBox>

namespace pentad::gui {

QString FilterPanel::schemeName() const {
    return schemeName_.isEmpty() ? ledger::kUnnamedScheme : schemeName_;
}

void FilterPanel::cmdLedgerAddClick() {
    QStringList periods;
    for (int i = 0; i < cmbSItem_->count(); ++i)
        periods << cmbSItem_->itemText(i);
    recordInLedger(context().ledger(),
                   {results_->bets(), state(), schemeName(), periods, cmbSItem_->currentText()},
                   this);
}

bool FilterPanel::openBets(const std::vector<int>& bets) {
    context().requestPanel(app::PanelCode::Select);
    if (!mayReplaceResults())
        return false;
    results_->setBets(bets);
    showCount();
    return true;
}

bool FilterPanel::openScheme(const filter::FilterState& scheme, const QString& name) {
    context().requestPanel(app::PanelCode::Select);
    if (!Prompt::confirm(this, QStringLiteral("该操作会清除当前的过滤设置，是否继续？")))
        return false;
    applyState(scheme);
    schemeName_ = name;
    return true;
}

} // namespace pentad::gui
