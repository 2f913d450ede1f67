#pragma once

#include "gui/scheme/scheme_inputs.h"
#include "gui/scheme/scheme_source.h"

#include "core/filter/backtest.h"

#include <QDialog>
#include <QFutureWatcher>

#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace pentad::gui {

class ChartView;
class MoneyReplayTab;
class PanelContext;
class TableSection;

// 方案回测: the scheme of the bet filter run before the newest N stored draws or the draws of
// a period range, in a worker thread with its progress in the window. 取消 stops the run and
// keeps what the window showed, named as the last run's; the results are the per-draw,
// summary and unit tables, the chart of the result counts with the hits marked, what each unit
// cost (条件代价) and the money replayed over the counts (资金回放).
class TfrmBacktest : public QDialog {
    Q_OBJECT
  public:
    TfrmBacktest(PanelContext& context, SchemeSource source, QWidget* parent);
    // Stops a running backtest and waits for its worker.
    ~TfrmBacktest() override;

    // The period lists follow the store.
    void fillPeriods();
    void start();
    void cancel();
    bool running() const { return running_; }

  Q_SIGNALS:
    // A run ended: shown, cancelled or refused.
    void finished();

  private:
    QLayout* buildInputs();
    QWidget* buildResults();
    void setRunning(bool running);
    void runEnded();
    void showBacktest(const pentad::filter::Backtest& backtest);
    // After a run that showed nothing: its state and the run the tables below come from.
    void showStateBesideLastRun(const QString& state);

    PanelContext& context_;
    SchemeSource source_;
    DrawSpan span_;
    RunRow run_{};
    TableSection* draws_;
    TableSection* summary_;
    TableSection* units_;
    ChartView* chart_;
    TableSection* costs_;
    MoneyReplayTab* money_;
    QFutureWatcher<pentad::filter::Backtest> worker_;
    bool running_ = false;
    QString shownRun_; // the span and end time of the run the tables show
    std::atomic<bool> cancelled_ = false;
};

} // namespace pentad::gui
