#pragma once

#include "gui/scheme/scheme_run_window.h"

#include "core/filter/backtest.h"

#include <memory>

class QTabWidget;

namespace pentad::gui {

class ChartView;
class MoneyReplayTab;
class TableSection;

// 方案回测: the scheme of the bet filter run before the newest N stored draws or the draws of
// a period range, in a worker thread with its progress in the window. 取消 stops the run and
// keeps what the window showed, named as the last run's; the results are the per-draw,
// summary and unit tables, the chart of the result counts with the hits marked, what each unit
// cost (条件代价) and the money replayed over the counts (资金回放). What each unit cost needs
// every draw run again with each unit switched off, so it is counted only for 条件代价 in
// front: within the backtest when the tab is in front at 开始, else as a run of its own over
// the same scheme and draws once the tab is brought to the front.
class TfrmBacktest : public SchemeRunWindow {
    Q_OBJECT
  public:
    TfrmBacktest(PanelContext& context, SchemeSource source, QWidget* parent);

    void start() override;

  private:
    // The scheme and the draws of a backtest, kept to count what each unit cost later.
    struct Backtested {
        pentad::filter::FilterState scheme;
        RunInputs draws;
    };

    QWidget* buildResults();
    bool costsInFront() const;
    void showBacktest(const pentad::filter::Backtest& backtest,
                      std::shared_ptr<const Backtested> backtested, bool withCosts);
    // Counts what each unit of the backtest shown cost, unless that is done or a run is going.
    void countCosts();
    // After a run that showed nothing: its state and the run the tables below come from.
    void showStateBesideLastRun(const QString& state);
    void showCancelled() override;

    QTabWidget* tabs_;
    TableSection* draws_;
    TableSection* summary_;
    TableSection* units_;
    ChartView* chart_;
    TableSection* costs_;
    MoneyReplayTab* money_;
    QString shownRun_; // the span and end time of the run the tables show
    std::shared_ptr<const Backtested> shown_;
    bool costsShown_ = false; // 条件代价 holds the costs of the backtest shown
};

} // namespace pentad::gui
