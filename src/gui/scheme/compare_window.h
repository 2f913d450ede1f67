#pragma once

#include "gui/scheme/scheme_inputs.h"
#include "gui/scheme/scheme_list.h"
#include "gui/scheme/scheme_source.h"

#include "core/lab/scheme_compare.h"

#include <QDialog>
#include <QFutureWatcher>

#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace pentad::gui {

class ChartView;
class PanelContext;
class SchemeList;
class TableSection;

// 方案对比: 2 to 8 schemes backtested before the same draws in a worker thread, each held
// against chance in a table and a chart (平均注数 against 中奖率 with the chance line), and
// their ensembles (方案组合), whose "投注" lists today's numbers that at least m of them pass
// in the bet filter's result grid. 取消 stops the run and keeps what the window showed.
class TfrmCompare : public QDialog {
    Q_OBJECT
  public:
    TfrmCompare(PanelContext& context, SchemeSource source, QWidget* parent);
    // Stops a running comparison and waits for its worker.
    ~TfrmCompare() override;

    SchemeList& schemes() const { return *schemes_; }
    void fillPeriods();
    void start();
    void cancel();
    bool running() const { return running_; }
    // "投注": today's ensemble of at least the chosen m schemes into the result grid.
    void betEnsemble();

  Q_SIGNALS:
    // A run ended: shown, cancelled or refused.
    void finished();

  private:
    QLayout* buildInputs();
    QWidget* buildResults();
    QWidget* buildEnsemble(QWidget* parent);
    void setRunning(bool running);
    void runEnded();
    void showComparison(const pentad::lab::SchemeComparison& comparison);

    PanelContext& context_;
    SchemeSource source_;
    SchemeList* schemes_;
    DrawSpan span_;
    RunRow run_{};
    TableSection* table_;
    ChartView* chart_;
    QLabel* labLegend_;
    TableSection* ensemble_;
    QSpinBox* txtAtLeast_;
    QPushButton* cmdBet_;
    // The schemes of the run being made and of the one shown, in order.
    std::vector<SchemeList::Scheme> inRun_;
    std::vector<SchemeList::Scheme> shown_;
    QFutureWatcher<pentad::lab::SchemeComparison> worker_;
    bool running_ = false;
    std::atomic<bool> cancelled_ = false;
};

} // namespace pentad::gui
