/*
 * Runs one long computation at a time for a scheme window. startWork stores the hand-over, marks
 * the window running and starts the work through QtConcurrent, watched by worker_. The worker
 * reports through a progress callable that queues bar updates to the window's thread and reads
 * cancelled_. When the future finishes, runEnded on the window's thread either hands the result
 * over or shows the cancellation, then emits finished. running_ is only touched on the window's
 * thread, while cancelled_ is atomic because the worker reads it.
 */
#include "gui/scheme/scheme_run_window.h"

#include "core/filter/backtest.h"
#include "gui/panels/panel_context.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

namespace pentad::gui {

SchemeRunWindow::SchemeRunWindow(const QString& name, PanelContext& context, SchemeSource source,
                                 QWidget* parent)
    : QDialog(parent), name_(name), context_(context), source_(std::move(source)),
      span_(name, this) {
    connect(&worker_, &QFutureWatcher<void>::finished, this, &SchemeRunWindow::runEnded);
    fillPeriods();
}

SchemeRunWindow::~SchemeRunWindow() {
    // The window the result was for is going: nothing is handed over.
    worker_.disconnect(this);
    cancelled_ = true;
    worker_.waitForFinished();
}

void SchemeRunWindow::fillPeriods() {
    span_.fill(context_.store().periodTextsOldestFirst());
}

void SchemeRunWindow::addInputs(QBoxLayout* column) {
    span_.addRowTo(column);
    // run_ holds null pointers until this line, so addInputs must run before setRunning, start or
    // cancel touch the row.
    run_ = addRunRow(column, name_, this);
    connect(run_.start, &QPushButton::clicked, this, &SchemeRunWindow::start);
    connect(run_.cancel, &QPushButton::clicked, this, &SchemeRunWindow::cancel);
    setRunning(false);
    auto* note = new QLabel(filter::kBacktestNote, this);
    note->setObjectName(QStringLiteral("lab") + name_ + QStringLiteral("Note"));
    column->addWidget(note);
}

std::optional<RunInputs> SchemeRunWindow::checkedInputs() const {
    const auto prize = checkedPrize(run_.prize);
    if (!prize)
        return std::nullopt;
    // The whole store is copied into the inputs so the work can capture it by value; the targets
    // are filled in once the span accepts them.
    RunInputs inputs{*prize, context_.store().newestFirst(), {}};
    auto targets = span_.checkedTargets(inputs.stored);
    if (!targets)
        return std::nullopt;
    inputs.targets = std::move(*targets);
    return inputs;
}

void SchemeRunWindow::cancel() {
    // Only raises the flag; the run ends when the work next calls progress and reads false, or
    // when it reaches its end, and runEnded then shows the cancellation.
    if (running())
        cancelled_ = true;
}

void SchemeRunWindow::showCompleted() {
    run_.state->setText(QStringLiteral("完成"));
    run_.progress->setValue(100);
}

void SchemeRunWindow::showCancelled() {
    run_.state->setText(QStringLiteral("已取消"));
}

void SchemeRunWindow::startWork(const QString& state,
                                std::function<void(const WorkerProgress&)> work,
                                std::function<void()> handOver) {
    if (running())
        return;
    // Cleared before starting so that a cancel of an earlier run does not stop this one.
    cancelled_ = false;
    handOver_ = std::move(handOver);
    setRunning(true);
    run_.state->setText(state);
    // The bar moves on the window's thread; the answer is read by the worker.
    const WorkerProgress progress = [this, bar = run_.progress](int percent) {
        QMetaObject::invokeMethod(
            bar, [bar, percent] { bar->setValue(percent); }, Qt::QueuedConnection);
        return !cancelled_.load();
    };
    worker_.setFuture(QtConcurrent::run([work = std::move(work), progress] { work(progress); }));
}

void SchemeRunWindow::runEnded() {
    setRunning(false);
    // std::exchange leaves handOver_ empty, releasing what it captured (such as the shared result)
    // once this run ends.
    const std::function<void()> handOver = std::exchange(handOver_, {});
    // The flag is read even when the work finished on its own, so a cancel pressed after the last
    // report still drops the result.
    if (cancelled_)
        showCancelled();
    else
        handOver();
    Q_EMIT finished();
}

void SchemeRunWindow::setRunning(bool running) {
    running_ = running;
    run_.start->setEnabled(!running);
    run_.cancel->setEnabled(running);
    // Each run starts from an empty bar.
    if (running)
        run_.progress->setValue(0);
}

} // namespace pentad::gui
