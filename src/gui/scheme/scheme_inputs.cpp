/*
 * Shared widgets and checks for the scheme run windows: buttons that ignore Enter, the prize field
 * and its check, the start, cancel and progress row, a from/to period pair, and a draw span that
 * picks either the newest N draws or a period range. Each checked* function reads its widgets and
 * asks the core for an error. On an error it shows the message in a prompt on the widget's window
 * and returns nullopt; otherwise it returns the value.
 */
#include "gui/scheme/scheme_inputs.h"

#include "core/filter/backtest.h"
#include "gui/store/period_combo.h"
#include "gui/widgets/prompt.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace pentad::gui {

QPushButton* plainButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Without auto-default, Enter in a field does not press the button.
    b->setAutoDefault(false);
    return b;
}

QSpinBox* prizeField(const QString& name, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    // The spin box only bounds typing; filter::prizeError in checkedPrize is the rule that
    // decides.
    field->setRange(1, 9999999);
    field->setValue(filter::kDefaultPrize);
    field->setSuffix(QStringLiteral(" 元"));
    return field;
}

std::optional<int> checkedPrize(QSpinBox* field) {
    const int prize = field->value();
    if (const QString error = filter::prizeError(prize); !error.isEmpty()) {
        Prompt::info(field->window(), error);
        // Focus returns to the field so the bad value can be corrected at once.
        field->setFocus();
        return std::nullopt;
    }
    return prize;
}

RunRow addRunRow(QBoxLayout* column, const QString& name, QWidget* parent, bool withPrize) {
    auto* row = new QHBoxLayout;
    if (withPrize)
        row->addWidget(new QLabel(QStringLiteral("单注奖金："), parent));
    // Aggregate order is prize, start, cancel, progress, state; prize is nullptr without
    // withPrize. For name "Compare" the objects are txtComparePrize, cmdCompareStart,
    // cmdCompareCancel, prgCompare and labCompareState.
    RunRow run{withPrize
                   ? prizeField(QStringLiteral("txt") + name + QStringLiteral("Prize"), parent)
                   : nullptr,
               plainButton(QStringLiteral("cmd") + name + QStringLiteral("Start"),
                           QStringLiteral("开始"), parent),
               plainButton(QStringLiteral("cmd") + name + QStringLiteral("Cancel"),
                           QStringLiteral("取消"), parent),
               new QProgressBar(parent), new QLabel(parent)};
    run.progress->setObjectName(QStringLiteral("prg") + name);
    // Progress is shown as a percentage from 0 to 100.
    run.progress->setRange(0, 100);
    run.state->setObjectName(QStringLiteral("lab") + name + QStringLiteral("State"));
    if (run.prize)
        row->addWidget(run.prize);
    row->addWidget(run.start);
    row->addWidget(run.cancel);
    row->addWidget(run.progress, 1);
    row->addWidget(run.state);
    column->addLayout(row);
    return run;
}

PeriodPair::PeriodPair(const QString& name, QWidget* parent)
    : from(new PeriodCombo(parent)), to(new PeriodCombo(parent)) {
    from->setObjectName(name + QStringLiteral("From"));
    to->setObjectName(name + QStringLiteral("To"));
}

void PeriodPair::addTo(QBoxLayout* row) const {
    // The captions get the combos' parent so the same widget owns them.
    row->addWidget(new QLabel(QStringLiteral("起始期号："), from->parentWidget()));
    row->addWidget(from);
    row->addWidget(new QLabel(QStringLiteral("终止期号："), to->parentWidget()));
    row->addWidget(to);
}

void PeriodPair::fill(const QStringList& oldestFirst, int fromIndexFromEnd) {
    for (QComboBox* box : {from, to}) {
        box->clear();
        box->addItems(oldestFirst);
    }
    // With 10 periods and an offset of 4, last is 9, from goes to index 5 and to goes to 9. An
    // empty list gives last -1: from is clamped to 0 and to gets -1, no selection.
    const auto last = static_cast<int>(oldestFirst.size()) - 1;
    from->setCurrentIndex(std::max(0, last - fromIndexFromEnd));
    to->setCurrentIndex(last);
}

std::optional<store::PeriodRange> PeriodPair::checkedRange() const {
    QString message;
    auto range = store::rangeFromTexts(from->currentText(), to->currentText(), &message);
    if (!range)
        Prompt::info(from->window(), message);
    return range;
}

DrawSpan::DrawSpan(const QString& name, QWidget* parent)
    : last(new QRadioButton(QStringLiteral("最近"), parent)), draws(new QSpinBox(parent)),
      byPeriods(new QRadioButton(QStringLiteral("期号范围"), parent)),
      periods(QStringLiteral("cbo") + name, parent) {
    last->setObjectName(QStringLiteral("rdo%1Last").arg(name));
    last->setChecked(true);
    byPeriods->setObjectName(QStringLiteral("rdo%1Range").arg(name));
    draws->setObjectName(QStringLiteral("txt%1Draws").arg(name));
    // Parented to the owner so the group lives as long as the widgets and keeps the two radio
    // buttons exclusive.
    auto* group = new QButtonGroup(parent);
    group->addButton(last);
    group->addButton(byPeriods);
}

void DrawSpan::addRowTo(QBoxLayout* column) const {
    auto* row = new QHBoxLayout;
    row->addWidget(last);
    row->addWidget(draws);
    row->addWidget(new QLabel(QStringLiteral("期"), draws->parentWidget()));
    row->addSpacing(16);
    row->addWidget(byPeriods);
    periods.addTo(row);
    row->addStretch(1);
    column->addLayout(row);
}

void DrawSpan::fill(const QStringList& oldestFirst) {
    const filter::BacktestRange defaults;
    // The count runs 1 to the stored count, or 0 to 0 with an empty store; a default above the
    // maximum is clamped by the spin box.
    draws->setRange(oldestFirst.isEmpty() ? 0 : 1, static_cast<int>(oldestFirst.size()));
    draws->setValue(defaults.draws);
    // The period pair starts on the same default number of newest periods; fill clamps the start
    // at the oldest period.
    periods.fill(oldestFirst, defaults.draws - 1);
}

std::optional<std::vector<store::Draw>>
DrawSpan::checkedTargets(std::span<const store::Draw> newestFirst) const {
    filter::BacktestRange range;
    range.draws = draws->value();
    // The draw count is always passed; in period-range mode from and to are filled in as well, and
    // an invalid range stops here after its prompt.
    if (!last->isChecked()) {
        const auto chosen = periods.checkedRange();
        if (!chosen)
            return std::nullopt;
        range.from = chosen->from;
        range.to = chosen->to;
    }
    QString error;
    auto targets = filter::backtestTargets(newestFirst, range, &error);
    // An empty target list counts as a failure, and the error text set by backtestTargets is
    // shown.
    if (targets.empty()) {
        Prompt::info(draws->window(), error);
        return std::nullopt;
    }
    return targets;
}

} // namespace pentad::gui
