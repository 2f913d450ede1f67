#pragma once

#include "core/filter/filter_state.h"
#include "core/ledger/ledger_record.h"
#include "gui/scheme/scheme_inputs.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QSpinBox;

namespace pentad::gui {

class ChartView;
class LedgerAccess;
class PanelContext;
class TableSection;

// Where a record goes when the player opens it: its bets into the bet filter's result grid,
// its scheme onto the filter pages. Each asks before it replaces anything and says whether
// it did.
struct LedgerTargets {
    std::function<bool(const std::vector<int>& bets)> openBets;
    std::function<bool(const pentad::filter::FilterState& scheme, const QString& name)> openScheme;
};

// 投注记录: the records of a period range and a scheme, one row each with the totals; the
// chosen record's bets or scheme opened in the bet filter, or the record deleted (asking
// first); the cumulative net as a chart; and 回测对照, the records of one scheme beside the
// backtest of that scheme. It follows the ledger as records are added, removed and settled.
class TfrmLedger : public QDialog {
    Q_OBJECT
  public:
    TfrmLedger(PanelContext& context, LedgerTargets targets, QWidget* parent);

    // The lists and the grid follow the ledger, keeping the range and scheme chosen.
    void refresh();
    // The record of the grid's current row, if any.
    const pentad::ledger::LedgerRecord* currentRecord() const;
    void cmdLedgerOpenBetsClick();
    void cmdLedgerOpenSchemeClick();
    void cmdLedgerDeleteClick();
    void cmdLedgerCompareClick();

  private:
    QWidget* buildRecords();
    QWidget* buildComparison();
    // The record of the grid's current row; nothing after asking the player to choose one.
    const pentad::ledger::LedgerRecord* chosenRecord();
    void fillLists();
    // Shows the records the range and the scheme select.
    void select();
    void prizeEdited();

    PanelContext& context_;
    LedgerAccess& ledger_;
    LedgerTargets targets_;
    std::vector<pentad::ledger::LedgerRecord> records_; // all of them
    std::vector<pentad::ledger::LedgerRecord> shown_;   // those the grid shows, in its order
    PeriodPair periods_;
    QComboBox* cmbScheme_;
    QSpinBox* txtPrize_;
    QLabel* labTotals_;
    TableSection* grid_;
    ChartView* chart_;
    QComboBox* cmbCompareScheme_;
    QLabel* labCompareNote_;
    TableSection* compared_;
};

} // namespace pentad::gui
