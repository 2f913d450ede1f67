#pragma once

#include "gui/scheme/scheme_inputs.h"
#include "gui/scheme/scheme_source.h"

#include "core/store/draw.h"

#include <QDialog>
#include <QFutureWatcher>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QBoxLayout;

namespace pentad::gui {

class PanelContext;

// What a computation on the worker reports: the percentage done; false asks it to stop.
using WorkerProgress = std::function<bool(int percent)>;

// What a run over the stored draws starts from, as the window's inputs give it.
struct RunInputs {
    int prize = 0;                            // 单注奖金
    std::vector<pentad::store::Draw> stored;  // the whole store, newest first
    std::vector<pentad::store::Draw> targets; // the draws the span names, oldest first
};

// A scheme window that tests the bet filter's scheme over stored draws with one long
// computation at a time on a worker thread (方案回测, 方案对比, ...). It owns the inputs every
// such window shows: the draws (DrawSpan), the run row (单注奖金, 开始, 取消, the progress bar,
// the state line) and the note that the backtest leaves 根据结果 out; the controls are named
// after the `name` the window gives (see DrawSpan and RunRow, and "lab" + name + "Note").
//
// A window derived from it lays the inputs out with addInputs (once, in its constructor),
// implements start() and, once
// checkedInputs() gave it what to run on, hands the work over:
//
//     runOnWorker(QStringLiteral("回测中…"),
//                 [inputs](const WorkerProgress& progress) { return compute(inputs, progress); },
//                 [this](Result result) { show(result); });
//
// The work runs on a worker thread: it reads only what it captured by value and reports
// through `progress`, which moves the bar and answers false once 取消 is pressed. What it
// returns is handed to `show` on the window's thread, unless the run was cancelled (even when
// it came to its end before it saw the request): then showCancelled() runs instead and the
// window keeps what it showed. Either way finished() follows. Hiding the window leaves a run
// going; destroying it cancels the run and waits for the worker.
class SchemeRunWindow : public QDialog {
    Q_OBJECT
  public:
    ~SchemeRunWindow() override;

    // The period lists follow the store.
    void fillPeriods();
    // 开始: checks the inputs (saying why when they are refused) and runs.
    virtual void start() = 0;
    // 取消: asks the run under way to stop.
    void cancel();
    bool running() const { return running_; }

  Q_SIGNALS:
    // A run ended: shown, cancelled or refused.
    void finished();

  protected:
    SchemeRunWindow(const QString& name, PanelContext& context, SchemeSource source,
                    QWidget* parent);

    // Adds the span of draws, the run row and the note to `column`.
    void addInputs(QBoxLayout* column);
    // The prize and the draws of the inputs, or nothing after saying why they are refused.
    std::optional<RunInputs> checkedInputs() const;
    PanelContext& context() const { return context_; }
    const SchemeSource& source() const { return source_; }
    const RunRow& runRow() const { return run_; }

    // Starts `work` (a callable taking const WorkerProgress&) on the worker with `state` in
    // the state line; `show` takes its result. Does nothing while a run is under way.
    template <class Work, class Show> void runOnWorker(const QString& state, Work work, Show show) {
        using Result = std::invoke_result_t<Work&, const WorkerProgress&>;
        auto result = std::make_shared<std::optional<Result>>();
        startWork(
            state,
            [result, work = std::move(work)](const WorkerProgress& progress) mutable {
                result->emplace(work(progress));
            },
            [result, show = std::move(show)]() mutable { show(std::move(**result)); });
    }

    // A run's results are shown: the bar full and "完成" in the state line.
    void showCompleted();
    // After a cancelled run: "已取消" in the state line.
    virtual void showCancelled();

  private:
    void startWork(const QString& state, std::function<void(const WorkerProgress&)> work,
                   std::function<void()> handOver);
    void runEnded();
    void setRunning(bool running);

    QString name_;
    PanelContext& context_;
    SchemeSource source_;
    DrawSpan span_;
    RunRow run_{};
    QFutureWatcher<void> worker_;
    std::function<void()> handOver_; // gives the result of the run under way to the window
    bool running_ = false;
    std::atomic<bool> cancelled_ = false;
};

} // namespace pentad::gui
