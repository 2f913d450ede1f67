/*
 * Runs a scheme's backtest on a worker through SchemeRunWindow and fills tabs for each draw, the
 * summary, each condition, the chart, the condition costs and the money replay. Costs need a run
 * that counts switched-off conditions, so they are computed only with the cost tab in front. They
 * come either in the same run or later from countCosts, which reruns over shown_. shown_ keeps the
 * inputs of the backtest on display, and costsShown_ records whether its costs are filled.
 * showBacktest sets both for every new result.
 */
#include "gui/scheme/backtest_window.h"

#include "core/chart/backtest_chart.h"
#include "core/lab/condition_cost.h"
#include "gui/chart/chart_view.h"
#include "gui/scheme/money_replay_tab.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"

#include <QLabel>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

// The one call that both runs share; only the switched-off mode differs, Count for the cost table
// and Skip otherwise.
filter::Backtest backtestOf(const filter::FilterState& scheme, const RunInputs& draws,
                            const WorkerProgress& progress, filter::SwitchedOff switchedOff) {
    return filter::runBacktest(scheme, draws.stored, draws.targets, draws.prize, progress, 0,
                               switchedOff);
}

} // namespace

TfrmBacktest::TfrmBacktest(PanelContext& context, SchemeSource source, QWidget* parent)
    : SchemeRunWindow(QStringLiteral("Backtest"), context, std::move(source), parent) {
    setObjectName(QStringLiteral("TfrmBacktest"));
    setWindowTitle(QStringLiteral("方案回测"));
    auto* column = new QVBoxLayout(this);
    addInputs(column);
    column->addWidget(buildResults(), 1);
    resize(900, 640);
}

QWidget* TfrmBacktest::buildResults() {
    auto* tabs = tabs_ = new QTabWidget(this);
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
    // Bringing the cost tab to the front computes the costs of the shown backtest if they are
    // missing.
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (costsInFront())
            countCosts();
    });
    return tabs;
}

bool TfrmBacktest::costsInFront() const {
    return tabs_->currentWidget() == costs_;
}

void TfrmBacktest::start() {
    if (running())
        return;
    auto inputs = checkedInputs();
    if (!inputs)
        return;
    // The scheme state and inputs are captured at start and shared as const between the worker and
    // the completion handler, so edits made during the run do not change it. shown_ later keeps
    // them for countCosts.
    auto backtested = std::make_shared<const Backtested>(
        Backtested{source().request().state, std::move(*inputs)});
    // Read once at start. The result is shown with this flag even if the tab changed during the
    // run, which the queued countCosts below then covers.
    const bool withCosts = costsInFront();
    runOnWorker(
        QStringLiteral("回测中…"),
        [backtested, withCosts](const WorkerProgress& progress) {
            return backtestOf(backtested->scheme, backtested->draws, progress,
                              withCosts ? filter::SwitchedOff::Count : filter::SwitchedOff::Skip);
        },
        [this, backtested, withCosts](const filter::Backtest& backtest) {
            // A refusal keeps the previous results on show and names the last run beside an empty
            // state.
            if (!backtest.refusal.isEmpty()) {
                showStateBesideLastRun(QString());
                Prompt::info(this, backtest.refusal);
            } else
                showBacktest(backtest, backtested, withCosts);
        });
}

void TfrmBacktest::countCosts() {
    // Does nothing when the costs are already filled, when no backtest is shown, or while a run is
    // going on.
    if (costsShown_ || !shown_ || running())
        return;
    runOnWorker(
        QStringLiteral("计算条件代价…"),
        [backtested = shown_](const WorkerProgress& progress) {
            return lab::unitCostTable(lab::unitCosts(backtestOf(
                backtested->scheme, backtested->draws, progress, filter::SwitchedOff::Count)));
        },
        [this](analysis::Table costs) {
            showCompleted();
            costs_->setTable(std::move(costs));
            costsShown_ = true;
        });
}

void TfrmBacktest::showCancelled() {
    showStateBesideLastRun(QStringLiteral("已取消"));
}

// Parts are joined with "。", for example "已取消。下方为上次回测：101~150 共 50 期（…）"; with neither part the
// state text is cleared.
void TfrmBacktest::showStateBesideLastRun(const QString& state) {
    QStringList parts;
    if (!state.isEmpty())
        parts << state;
    if (!shownRun_.isEmpty())
        parts << QStringLiteral("下方为上次回测：") + shownRun_;
    runRow().state->setText(parts.join(QStringLiteral("。")));
}

void TfrmBacktest::showBacktest(const filter::Backtest& backtest,
                                std::shared_ptr<const Backtested> backtested, bool withCosts) {
    showCompleted();
    // For draws of periods 101 to 150 this reads "101~150 共 50 期（HH:mm:ss 完成）"; with no draws it
    // is empty, so the state row names no last run.
    shownRun_ = backtest.draws.empty()
                    ? QString()
                    : QStringLiteral("%1~%2 共 %3 期（%4 完成）")
                          .arg(backtest.draws.front().period)
                          .arg(backtest.draws.back().period)
                          .arg(backtest.draws.size())
                          .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    draws_->setTable(filter::backtestDrawsTable(backtest));
    summary_->setTable(filter::backtestSummaryTable(backtest));
    units_->setTable(filter::backtestUnitsTable(backtest));
    chart_->display(chart::backtestChart(backtest));
    money_->setBacktest(backtest);
    shown_ = std::move(backtested);
    // Without counted costs the table is set empty, so no costs of an earlier backtest stay beside
    // the new results.
    costsShown_ = withCosts;
    costs_->setTable(
        lab::unitCostTable(withCosts ? lab::unitCosts(backtest) : std::vector<lab::UnitCost>{}));
    // The tab was brought to the front while the backtest ran: its costs follow now.
    if (!withCosts && costsInFront())
        QMetaObject::invokeMethod(this, &TfrmBacktest::countCosts, Qt::QueuedConnection);
}

} // namespace pentad::gui
