#pragma once

#include "gui/scheme/scheme_list.h"
#include "gui/scheme/scheme_run_window.h"

#include "core/lab/scheme_compare.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace pentad::gui {

class ChartView;
class SchemeList;
class TableSection;

// 方案对比: 2 to 8 schemes backtested before the same draws in a worker thread, each held
// against chance in a table and a chart (平均注数 against 中奖率 with the chance line), and
// their ensembles (方案组合), whose "投注" lists today's numbers that at least m of them pass
// in the bet filter's result grid. 取消 stops the run and keeps what the window showed.
class TfrmCompare : public SchemeRunWindow {
    Q_OBJECT
  public:
    TfrmCompare(PanelContext& context, SchemeSource source, QWidget* parent);

    SchemeList& schemes() const { return *schemes_; }
    void start() override;
    // "投注": today's ensemble of at least the chosen m schemes into the result grid.
    void betEnsemble();

  private:
    QWidget* buildResults();
    QWidget* buildEnsemble(QWidget* parent);
    void showComparison(const pentad::lab::SchemeComparison& comparison);

    SchemeList* schemes_;
    TableSection* table_;
    ChartView* chart_;
    QLabel* labLegend_;
    TableSection* ensemble_;
    QSpinBox* txtAtLeast_;
    QPushButton* cmdBet_;
    // The schemes of the run being made and of the one shown, in order.
    std::vector<SchemeList::Scheme> inRun_;
    std::vector<SchemeList::Scheme> shown_;
};

} // namespace pentad::gui
