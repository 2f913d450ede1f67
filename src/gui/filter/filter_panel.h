#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/filter_state.h"

#include "gui/panels/panel.h"

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableView;

namespace pentad::gui {

class FilterPages;
class SettingDialogs;
class PositionPad;
class ResultModel;

// The bet filter ("投注过滤"): the five position pads, the ten filter pages, the run and
// the result grid with its files.
class FilterPanel : public Panel {
    Q_OBJECT
  public:
    // Opens the automatic filter file when AutoSaveFilter is "True"; the pads start full
    // whatever it held.
    FilterPanel(PanelContext& context, QWidget* parent);
    ~FilterPanel() override;

    app::PanelCode code() const override { return app::PanelCode::Select; }
    QList<QAction*> menuActions() override { return {munOpenResult_}; }
    // "打印所有纪录": the bets five to a row with the totals; nothing to give before a run.
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;
    std::optional<QString> emptyNotice() const override;
    // Saves the automatic filter file when AutoSaveFilter is "True".
    void runEnds() override;
    // The bet periods follow the newest stored period.
    void periodsAdded() override { fillBetPeriods(); }

    ResultModel& results() const { return *results_; }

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

  private:
    QWidget* buildPads();
    // The fifty periods after the newest stored one.
    void fillBetPeriods();
    void setAllPads();
    // Applies a filter file and says which of its lines it ignored.
    void openFilter(const QString& path);
    void openAutomaticFilter();
    void saveAutomaticFilter();
    QWidget* buildResults();
    void showCount();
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
    QSpinBox* txtSRandomC_ = nullptr;
    std::unique_ptr<SettingDialogs> dialogs_;
    QAction* munOpenResult_ = nullptr;
};

} // namespace pentad::gui
