#pragma once

#include "gui/scheme/scheme_run_window.h"

#include "core/filter/backtest.h"

namespace pentad::gui {

class ChartView;
class MoneyReplayTab;
class TableSection;

// 方案回测: the scheme of the bet filter run before the newest N stored draws or the draws of
// a period range, in a worker thread with its progress in the window. 取消 stops the run and
// keeps what the window showed, named as the last run's; the results are the per-draw,
// summary and unit tables, the chart of the result counts with the hits marked, what each unit
// cost (条件代价) and the money replayed over the counts (资金回放).
class TfrmBacktest : public SchemeRunWindow {
    Q_OBJECT
  public:
    TfrmBacktest(PanelContext& context, SchemeSource source, QWidget* parent);

    void start() override;

  private:
    QWidget* buildResults();
    void showBacktest(const pentad::filter::Backtest& backtest);
    // After a run that showed nothing: its state and the run the tables below come from.
    void showStateBesideLastRun(const QString& state);
    void showCancelled() override;

    TableSection* draws_;
    TableSection* summary_;
    TableSection* units_;
    ChartView* chart_;
    TableSection* costs_;
    MoneyReplayTab* money_;
    QString shownRun_; // the span and end time of the run the tables show
};

} // namespace pentad::gui
