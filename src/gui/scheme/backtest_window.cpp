#include "gui/scheme/backtest_window.h"

#include "core/chart/backtest_chart.h"
#include "core/lab/condition_cost.h"
#include "gui/chart/chart_view.h"
#include "gui/panels/panel_context.h"
#include "gui/scheme/money_replay_tab.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pentad::gui {

TfrmBacktest::TfrmBacktest(PanelContext& context, SchemeSource source, QWidget* parent)
    : QDialog(parent), context_(context), source_(std::move(source)),
      span_(QStringLiteral("Backtest"), this) {
    setObjectName(QStringLiteral("TfrmBacktest"));
    setWindowTitle(QStringLiteral("方案回测"));
    auto* column = new QVBoxLayout(this);
    column->addLayout(buildInputs());
    auto* note = new QLabel(filter::kBacktestNote, this);
    note->setObjectName(QStringLiteral("labBacktestNote"));
    column->addWidget(note);
    column->addWidget(buildResults(), 1);
    connect(&worker_, &QFutureWatcher<filter::Backtest>::finished, this, &TfrmBacktest::runEnded);
    fillPeriods();
    setRunning(false);
    resize(900, 640);
}

TfrmBacktest::~TfrmBacktest() {
    cancelled_ = true;
    worker_.waitForFinished();
}

QLayout* TfrmBacktest::buildInputs() {
    auto* column = new QVBoxLayout;
    auto* range = new QHBoxLayout;
    span_.addTo(range);
    range->addStretch(1);
    column->addLayout(range);

    run_ = addRunRow(column, QStringLiteral("Backtest"), this);
    connect(run_.start, &QPushButton::clicked, this, &TfrmBacktest::start);
    connect(run_.cancel, &QPushButton::clicked, this, &TfrmBacktest::cancel);
    return column;
}

QWidget* TfrmBacktest::buildResults() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabBacktest"));
    draws_ =
        new TableSection(QStringLiteral("gdBacktestDraws"), QStringLiteral("方案回测 每期"), tabs);
    summary_ = new TableSection(QStringLiteral("gdBacktestSummary"),
                                QStringLiteral("方案回测 汇总"), tabs);
    units_ =
        new TableSection(QStringLiteral("gdBacktestUnits"), QStringLiteral("方案回测 条件"), tabs);
    chart_ = new ChartView(QStringLiteral("chartBacktest"), tabs);
    tabs->addTab(draws_, QStringLiteral("每期结果"));
    tabs->addTab(summary_, QStringLiteral("汇总"));
    tabs->addTab(units_, QStringLiteral("各条件"));
    tabs->addTab(chart_, QStringLiteral("注数走势"));
    costs_ = new TableSection(QStringLiteral("gdBacktestCosts"),
                              QStringLiteral("方案回测 条件代价"), tabs);
    money_ = new MoneyReplayTab(tabs);
    tabs->addTab(costs_, QStringLiteral("条件代价"));
    tabs->addTab(money_, QStringLiteral("资金回放"));
    return tabs;
}

void TfrmBacktest::fillPeriods() {
    span_.fill(context_.store().periodTextsOldestFirst());
}

void TfrmBacktest::start() {
    if (running())
        return;
    const auto prize = checkedPrize(run_.prize);
    if (!prize)
        return;
    std::vector<store::Draw> stored = context_.store().newestFirst();
    auto targets = span_.checkedTargets(stored);
    if (!targets)
        return;
    cancelled_ = false;
    setRunning(true);
    run_.state->setText(QStringLiteral("回测中…"));
    const filter::FilterState scheme = source_.request().state;
    worker_.setFuture(QtConcurrent::run(
        [this, scheme, stored = std::move(stored), targets = std::move(*targets), prize = *prize] {
            return filter::runBacktest(
                scheme, stored, targets, prize,
                [this](int percent) {
                    QMetaObject::invokeMethod(run_.progress, "setValue", Qt::QueuedConnection,
                                              Q_ARG(int, percent));
                    return !cancelled_.load();
                },
                0, filter::SwitchedOff::Count);
        }));
}

void TfrmBacktest::cancel() {
    if (running())
        cancelled_ = true;
}

void TfrmBacktest::setRunning(bool running) {
    running_ = running;
    run_.start->setEnabled(!running);
    run_.cancel->setEnabled(running);
    if (running)
        run_.progress->setValue(0);
}

void TfrmBacktest::runEnded() {
    setRunning(false);
    const filter::Backtest backtest = worker_.result();
    // A run the user cancelled leaves the last results as they were, even when it came to
    // its end before it saw the request; the state names the run they come from.
    if (cancelled_ || backtest.cancelled)
        showStateBesideLastRun(QStringLiteral("已取消"));
    else if (!backtest.refusal.isEmpty()) {
        showStateBesideLastRun(QString());
        Prompt::info(this, backtest.refusal);
    } else
        showBacktest(backtest);
    Q_EMIT finished();
}

void TfrmBacktest::showStateBesideLastRun(const QString& state) {
    QStringList parts;
    if (!state.isEmpty())
        parts << state;
    if (!shownRun_.isEmpty())
        parts << QStringLiteral("下方为上次回测：") + shownRun_;
    run_.state->setText(parts.join(QStringLiteral("。")));
}

void TfrmBacktest::showBacktest(const filter::Backtest& backtest) {
    run_.state->setText(QStringLiteral("完成"));
    shownRun_ = backtest.draws.empty()
                    ? QString()
                    : QStringLiteral("%1~%2 共 %3 期（%4 完成）")
                          .arg(backtest.draws.front().period)
                          .arg(backtest.draws.back().period)
                          .arg(backtest.draws.size())
                          .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    run_.progress->setValue(100);
    draws_->setTable(filter::backtestDrawsTable(backtest));
    summary_->setTable(filter::backtestSummaryTable(backtest));
    units_->setTable(filter::backtestUnitsTable(backtest));
    chart_->display(chart::backtestChart(backtest));
    costs_->setTable(lab::unitCostTable(lab::unitCosts(backtest)));
    money_->setBacktest(backtest);
}

} // namespace pentad::gui
