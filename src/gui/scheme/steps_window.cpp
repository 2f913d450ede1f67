/*
 * Shows 条件统计 for the bet filter's scheme when asked. refresh takes the request the filter would
 * run now from the source and stops with its refusal text when there is one. Otherwise it counts
 * the steps of the request's plan, backtests the scheme on the stored draws with the default span
 * and prize, and puts both into one table, with the final count of bets in the label above it.
 */
#include "gui/scheme/steps_window.h"

#include "core/filter/backtest.h"
#include "core/filter/scheme_steps.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

// The scheme before each of the last 30 stored draws (the backtest's default), for the pass
// rates of its units.
filter::Backtest recentBacktest(const filter::FilterState& scheme,
                                const std::vector<store::Draw>& stored) {
    QString error;
    // An empty span leaves the choice of targets to backtestTargets; the error text is collected
    // here but not shown.
    const auto targets = filter::backtestTargets(stored, {}, &error);
    return filter::runBacktest(scheme, stored, targets, filter::kDefaultPrize);
}

} // namespace

TfrmSteps::TfrmSteps(SchemeSource source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)) {
    setObjectName(QStringLiteral("TfrmSteps"));
    setWindowTitle(QStringLiteral("条件统计"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    labResults_ = new QLabel(this);
    labResults_->setObjectName(QStringLiteral("labStepResults"));
    top->addWidget(labResults_, 1);
    auto* refresh = new QPushButton(QStringLiteral("刷新"), this);
    refresh->setObjectName(QStringLiteral("cmdStepRefresh"));
    // Without autoDefault, pressing Return in the dialog does not press 刷新.
    refresh->setAutoDefault(false);
    top->addWidget(refresh);
    column->addLayout(top);
    steps_ = new TableSection(QStringLiteral("gdSteps"), QStringLiteral("条件统计"), this);
    column->addWidget(steps_, 1);
    connect(refresh, &QPushButton::clicked, this, &TfrmSteps::refresh);
    resize(760, 520);
}

void TfrmSteps::refresh() {
    const filter::FilterRequest request = source_.request();
    if (const QString refusal = filter::refusalOf(request); !refusal.isEmpty()) {
        Prompt::info(this, refusal);
        return;
    }
    const filter::SchemeSteps steps = filter::schemeSteps(filter::planOf(request));
    const filter::Backtest recent = recentBacktest(request.state, source_.stored());
    // A backtest that covered no draws is passed as null rather than as an empty backtest.
    steps_->setTable(filter::schemeStepsTable(steps, recent.draws.empty() ? nullptr : &recent));
    // steps.results is the number of bets left after every step of the plan.
    labResults_->setText(QStringLiteral("过滤结果：%1 注").arg(steps.results));
}

} // namespace pentad::gui
