/*
 * Builds the money replay tab: the rule fields and a 回放 button above per-draw and summary tables,
 * side by side over a chart. setBacktest stores a copy of the backtest and replays at once,
 * without a prompt, when the fields pass lab::replayRuleError. replay, the button, refuses when no
 * backtest is held and prompts on an invalid rule. show runs lab::replayMoney once and fills both
 * tables and the chart from that one result.
 */
#include "gui/scheme/money_replay_tab.h"

#include "core/chart/lab_charts.h"
#include "gui/chart/chart_view.h"
#include "gui/scheme/scheme_inputs.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <limits>

namespace pentad::gui {

namespace {

// A field that takes any whole number; the rule's ranges are checked on 回放.
QSpinBox* wholeField(const QString& name, int value, const QString& suffix, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    // Any non-negative int is accepted so the spin box never clamps a value silently;
    // lab::replayRuleError judges it later.
    field->setRange(0, std::numeric_limits<int>::max());
    field->setValue(value);
    field->setSuffix(suffix);
    return field;
}

} // namespace

MoneyReplayTab::MoneyReplayTab(QWidget* parent) : QWidget(parent) {
    // The fields start from a default-constructed ReplayRule, except the prize, which prizeField
    // starts at filter::kDefaultPrize.
    const lab::ReplayRule defaults;
    auto* column = new QVBoxLayout(this);
    auto* fields = new QHBoxLayout;
    const auto add = [this, fields](const QString& caption, QWidget* field) {
        fields->addWidget(new QLabel(caption, this));
        fields->addWidget(field);
    };
    txtYield_ =
        wholeField(QStringLiteral("txtReplayYield"), defaults.percent, QStringLiteral(" %"), this);
    txtStart_ = wholeField(QStringLiteral("txtReplayStart"), defaults.startMultiple, {}, this);
    txtCap_ = wholeField(QStringLiteral("txtReplayCap"), defaults.cap, QStringLiteral(" 元"), this);
    txtPrize_ = prizeField(QStringLiteral("txtReplayPrize"), this);
    add(QStringLiteral("预期收益率："), txtYield_);
    add(QStringLiteral("起始倍数："), txtStart_);
    add(QStringLiteral("资金上限："), txtCap_);
    add(QStringLiteral("单注奖金："), txtPrize_);
    auto* run = plainButton(QStringLiteral("cmdReplay"), QStringLiteral("回放"), this);
    fields->addWidget(run);
    fields->addStretch(1);
    column->addLayout(fields);

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* tables = new QSplitter(Qt::Horizontal, split);
    draws_ =
        new TableSection(QStringLiteral("gdReplayDraws"), QStringLiteral("资金回放 每期"), tables);
    summary_ = new TableSection(QStringLiteral("gdReplaySummary"), QStringLiteral("资金回放 汇总"),
                                tables);
    tables->addWidget(draws_);
    tables->addWidget(summary_);
    // The per-draw table gets three parts of the width to the summary's one.
    tables->setStretchFactor(0, 3);
    tables->setStretchFactor(1, 1);
    chart_ = new ChartView(QStringLiteral("chartReplay"), split);
    // Room for the upright period labels and the title of the value axis.
    chart_->setMinimumHeight(fontMetrics().height() * 17);
    split->addWidget(tables);
    split->addWidget(chart_);
    column->addWidget(split, 1);
    connect(run, &QPushButton::clicked, this, &MoneyReplayTab::replay);
}

void MoneyReplayTab::setBacktest(filter::Backtest backtest) {
    backtest_ = std::move(backtest);
    // Checked without a prompt: with invalid fields, loading a backtest shows no message and
    // leaves the tables as they were; 回放 then reports the error.
    if (const lab::ReplayRule rule = fieldsRule(); lab::replayRuleError(rule).isEmpty())
        show(rule);
}

lab::ReplayRule MoneyReplayTab::fieldsRule() const {
    lab::ReplayRule rule;
    rule.percent = txtYield_->value();
    rule.startMultiple = txtStart_->value();
    rule.cap = txtCap_->value();
    rule.prize = txtPrize_->value();
    return rule;
}

std::optional<lab::ReplayRule> MoneyReplayTab::checkedRule() {
    const lab::ReplayRule rule = fieldsRule();
    if (const QString error = lab::replayRuleError(rule); !error.isEmpty()) {
        Prompt::info(this, error);
        return std::nullopt;
    }
    return rule;
}

void MoneyReplayTab::replay() {
    // backtest_ stays empty until setBacktest is called, so 回放 before any backtest only prompts.
    if (!backtest_) {
        Prompt::info(this, QStringLiteral("请先开始回测。"));
        return;
    }
    if (const auto rule = checkedRule())
        show(*rule);
}

void MoneyReplayTab::show(const lab::ReplayRule& rule) {
    // Both callers make sure backtest_ is set before show runs.
    const lab::MoneyReplay replay = lab::replayMoney(*backtest_, rule);
    draws_->setTable(lab::replayDrawsTable(replay));
    summary_->setTable(lab::replaySummaryTable(replay));
    chart_->display(chart::moneyReplayChart(replay));
}

} // namespace pentad::gui
