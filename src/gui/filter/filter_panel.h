#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/filter_request.h"
#include "core/filter/filter_state.h"

#include "gui/panels/panel.h"

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QSplitter;
class QTableView;

namespace pentad::gui {

class FilterPages;
class LiveCount;
class SettingDialogs;
class PositionPad;
class ResultModel;
class TfrmBacktest;
class TfrmCompare;
class TfrmTune;
class TfrmPrize;
class TfrmSteps;
struct SchemeSource;

// The bet filter ("投注过滤"): the five position pads and the ten filter pages (sharing a
// splitter), the run and the result grid with its files, and the live count beside it.
class FilterPanel : public Panel {
    Q_OBJECT
  public:
    // Opens the automatic filter file when AutoSaveFilter is "True"; the pads start full
    // whatever it held.
    FilterPanel(PanelContext& context, QWidget* parent);
    ~FilterPanel() override;

    app::PanelCode code() const override { return app::PanelCode::Select; }
    // "打开结果 (&O)", the scheme check (条件统计, 方案回测, 兑奖), 方案对比 and 记入投注记录.
    QList<QAction*> menuActions() override {
        return {munOpenResult_, munSteps_, munBacktest_, munPrize_,
                munCompare_,    munTune_,  munLedgerAdd_};
    }
    // "打印所有纪录": the bets five to a row with the totals; nothing to give before a run.
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;
    // "保存(&S)": the result grid as a table file.
    std::optional<TableToSave> tableToSave() const override;
    // Without making the tables: all records print, and saving writes the results or says
    // there are none.
    bool offersPrint(PrintScope scope) const override { return scope == PrintScope::AllRecords; }
    bool offersSave() const override { return true; }
    std::optional<QString> emptyNotice() const override;
    // Saves the automatic filter file when AutoSaveFilter is "True", and the splitter once
    // the panel has been on the screen (before, the splitter has no sizes of its own).
    void runEnds() override;
    // The bet periods follow the newest stored period.
    void periodsAdded() override { fillBetPeriods(); }

    ResultModel& results() const { return *results_; }
    LiveCount& liveCount() const { return *liveCount_; }

    // The whole filter setting as a value, and back.
    pentad::filter::FilterState state() const;
    void applyState(const pentad::filter::FilterState& state);

    void cmdSelectClick();
    void cmdSaveFltClick();
    void cmdOpenFltClick();
    void cmdClearClick();
    void cmdSaveResultClick();
    void munOpenResultClick();
    void cmdRandomClick();
    void pmnuDeleteClick();
    void generateSets(pentad::filter::ClassFamily family);
    // The scheme windows, made when first asked for and kept open beside the filter.
    void munStepsClick();
    void munBacktestClick();
    void munPrizeClick();
    void munCompareClick();
    void munTuneClick();
    // 记入投注记录: the bets of the grid for a bet period, with the scheme as it stands.
    void cmdLedgerAddClick();
    // A record of the ledger opened here: its bets in the result grid, or its scheme on the
    // pages (under its name); each asks before it replaces anything.
    bool openBets(const std::vector<int>& bets);
    bool openScheme(const pentad::filter::FilterState& scheme, const QString& name);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildPads();
    // The pads above the pages; the split is kept in the settings file.
    QSplitter* buildSplitter();
    // The run as the controls describe it now.
    pentad::filter::FilterRequest request() const;
    // Asks about the entries the run would skip; false when the user goes back to them.
    bool settleSkippedEntries(pentad::filter::FilterState& state);
    void buildLiveCount(QGridLayout* counts, QWidget* box);
    // The fifty periods after the newest stored one.
    void fillBetPeriods();
    void setAllPads();
    // Applies a filter file and says which of its lines it ignored; false when it could not.
    bool openFilter(const QString& path);
    void openAutomaticFilter();
    void saveAutomaticFilter();
    QWidget* buildResults();
    void showCount();
    void buildSchemeActions();
    SchemeSource schemeSource();
    // The name a record of the scheme gets: the filter file last opened or saved.
    QString schemeName() const;
    // True when the result grid is empty or the user agrees to replace it.
    bool mayReplaceResults();

    std::array<PositionPad*, 5> pads_{};
    QCheckBox* chkSResult_ = nullptr;
    QComboBox* cmbSItem_ = nullptr;
    FilterPages* pages_ = nullptr;
    ResultModel* results_ = nullptr;
    QTableView* tsGDSelectResult_ = nullptr;
    QLabel* labSCount_ = nullptr;
    QLabel* labSCost_ = nullptr;
    QCheckBox* chkLiveCount_ = nullptr;
    QLabel* labLiveCount_ = nullptr;
    LiveCount* liveCount_ = nullptr;
    QSplitter* splitter_ = nullptr;
    bool shownOnce_ = false;
    QSpinBox* txtSRandomC_ = nullptr;
    QCheckBox* chkSRandomResults_ = nullptr; // 从过滤结果中选
    std::unique_ptr<SettingDialogs> dialogs_;
    QAction* munOpenResult_ = nullptr;
    QAction* munSteps_ = nullptr;
    QAction* munBacktest_ = nullptr;
    QAction* munPrize_ = nullptr;
    QAction* munCompare_ = nullptr;
    QAction* munTune_ = nullptr;
    QAction* munLedgerAdd_ = nullptr;
    QString schemeName_; // of the filter file last opened or saved; empty: none
    TfrmSteps* steps_ = nullptr;
    TfrmBacktest* backtest_ = nullptr;
    TfrmPrize* prize_ = nullptr;
    TfrmCompare* compare_ = nullptr;
    TfrmTune* tune_ = nullptr;
    // The result grid as the table "保存(&S)" writes, made when it is asked for.
    mutable analysis::Table savedResults_;
};

} // namespace pentad::gui
