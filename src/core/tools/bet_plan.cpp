/*
 * Computes a multiplied-bet plan period by period and presents it. computeBetPlan first refuses
 * inputs whose prize can never reach the yield, then asks periodMultiple, each period, for the
 * lowest multiple not below the last at which a win covers everything staked at the target yield.
 * It records each row and stops early at the stake or multiple limit. betPlanMessage and
 * betPlanTable turn the result into text and a grid, and betPlanFieldError checks one input field
 * against the header's ranges.
 */
#include "core/tools/bet_plan.h"

#include <utility>

namespace pentad::tools {

namespace {

// Checked after a period's row is added, so the row that passes it stays in the plan.
constexpr long long kMultipleLimit = 1000000;

// Divided in double, then narrowed to float: a prize of 100000 on a stake of 40 gives 99960 / 40 =
// 2499.
float yieldOf(long long prize, long long stake) {
    return static_cast<float>(static_cast<double>(prize - stake) / static_cast<double>(stake));
}

// 100 percent gives 1.0f, compared with yields in float.
float target(int percent) {
    return static_cast<float>(percent / 100.0);
}

} // namespace

QString rangeHint(const QString& name, IntRange range) {
    return QStringLiteral("%1应为 %2 到 %3。").arg(name).arg(range.min).arg(range.max);
}

QString betPlanFieldError(BetPlanField field, int value) {
    // Picks the field's label and range in one immediately invoked lambda.
    const auto [name, range] = [field]() -> std::pair<const char*, IntRange> {
        switch (field) {
        case BetPlanField::Periods: return {"投入期数", kPeriodsRange};
        case BetPlanField::Bets: return {"投入注数", kBetsRange};
        case BetPlanField::StartMultiple: return {"起始倍数", kStartMultipleRange};
        case BetPlanField::Prize: return {"单注奖金", kPrizeRange};
        case BetPlanField::Percent: return {"预期收益率", kPercentRange};
        // Falls out of the switch to the return below, which also serves a value outside the
        // enumerators.
        case BetPlanField::SecondHalfPercent: break;
        }
        return {"后半程收益率", kPercentRange};
    }();
    return range.contains(value) ? QString() : rangeHint(QString::fromUtf8(name), range);
}

std::optional<PeriodMultiple> periodMultiple(long long from, long long stakePerMultiple,
                                             long long staked, int prize, int percent,
                                             long long stakeLimit) {
    const float wanted = target(percent);
    // Each step raises spent by stakePerMultiple, so with a positive stake the limit ends the
    // loop.
    for (long long multiple = from;; ++multiple) {
        const long long spent = multiple * stakePerMultiple + staked;
        // The limit is tested before the yield, so a multiple whose total passes it is never
        // returned.
        if (spent > stakeLimit)
            return std::nullopt;
        // With a prize of 100000, 20 bets (40 per multiple), nothing staked and 100%: multiple 1
        // spends 40, yields 2499 ≥ 1, and is taken.
        if (const float yield = yieldOf(multiple * prize, spent); yield >= wanted)
            return PeriodMultiple{multiple, yield};
    }
}

BetPlan computeBetPlan(const BetPlanInput& input) {
    BetPlan plan;
    long long multiple = input.startMultiple;
    const long long stakePerMultiple = kBetPrice * input.bets;
    // With nothing staked yet, the yield is prize / stakePerMultiple − 1 whatever the multiple,
    // and later stakes only lower it, so failing here means no plan exists. Example: 10000 bets
    // (20000) at 80000 yields 3.0, below 9999% (99.99).
    if (yieldOf(multiple * input.prize, multiple * stakePerMultiple) < target(input.percent)) {
        plan.end = BetPlanEnd::Infeasible;
        return plan;
    }
    long long cumulative = 0;
    // 5 periods make a first half of 3, and 4 make 2.
    const int firstHalf = (input.periods + 1) / 2;
    for (int period = 1; period <= input.periods; ++period) {
        // The second half's yield applies from period firstHalf + 1 on.
        const int percent = input.secondHalfPercent && period > firstHalf ? *input.secondHalfPercent
                                                                          : input.percent;
        // The multiple never goes down: raise it until a win now pays the yield.
        const auto found = periodMultiple(multiple, stakePerMultiple, cumulative, input.prize,
                                          percent, kStakeLimit);
        // Rows planned so far are kept with the OverLimit end.
        if (!found) {
            plan.end = BetPlanEnd::OverLimit;
            return plan;
        }
        multiple = found->multiple;
        cumulative += multiple * stakePerMultiple;
        const long long prize = multiple * input.prize;
        // gain is the period's prize less everything staked so far, this period included.
        plan.rows.push_back({period, multiple, multiple * stakePerMultiple, cumulative, prize,
                             prize - cumulative, found->yield});
        if (multiple > kMultipleLimit) {
            plan.end = BetPlanEnd::OverLimit;
            return plan;
        }
    }
    // With 0 periods the plan is complete and empty, once the feasibility check has passed.
    return plan;
}

QString betPlanMessage(BetPlanEnd end) {
    switch (end) {
    case BetPlanEnd::Complete: return {};
    case BetPlanEnd::Infeasible: return QStringLiteral("无法计算该方案，请重新输入计算条件。");
    case BetPlanEnd::OverLimit:
        return QStringLiteral("您已经超过了系统计算上限,该方案不太适合倍投。");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

analysis::Table betPlanTable(const BetPlan& plan) {
    analysis::Table table({{QStringLiteral("期数"), 40},
                           {QStringLiteral("投入倍数"), 70},
                           {QStringLiteral("本期投入"), 70},
                           {QStringLiteral("累计投入"), 80},
                           {QStringLiteral("本期收益"), 80},
                           {QStringLiteral("累计收益"), 80},
                           {QStringLiteral("收益率"), 90},
                           {QStringLiteral("备注"), 64, std::nullopt, false}});
    const QString blank = QStringLiteral(" ");
    for (const BetPlanRow& row : plan.rows) {
        const int r = table.addRow();
        table.setText(r, 0, QString::number(row.period));
        table.setText(r, 1, blank + QString::number(row.multiple) + QStringLiteral("倍"));
        table.setText(r, 2, QString::number(row.stake));
        table.setText(r, 3, QString::number(row.cumulative));
        table.setText(r, 4, blank + QString::number(row.prize));
        table.setText(r, 5, blank + QString::number(row.gain));
        // The yield is shown as a percentage: 2499 becomes "249900.00%".
        table.setText(r, 6, blank + QString::asprintf("%.2f%%", double(row.yield) * 100));
    }
    return table;
}

} // namespace pentad::tools
