/*
 * Replays a backtest's draws as a betting progression. replayRuleError checks a rule's fields, and
 * replayMoney walks the draws, raising the multiple within a cycle until a hit or a break ends it.
 * Both table functions then lay out the per-draw rows and the summary. largestDrawdown measures
 * the worst fall of the cumulative net.
 */
#include "core/lab/money_replay.h"

#include <algorithm>
#include <utility>

namespace pentad::lab {

QString replayRuleError(const ReplayRule& rule) {
    // The fields are checked in this order and the first error is returned, with the cap checked
    // last. An empty string means the rule is valid.
    const std::pair<tools::BetPlanField, int> fields[] = {
        {tools::BetPlanField::Percent, rule.percent},
        {tools::BetPlanField::StartMultiple, rule.startMultiple},
        {tools::BetPlanField::Prize, rule.prize}};
    for (const auto& [field, value] : fields)
        if (QString error = tools::betPlanFieldError(field, value); !error.isEmpty())
            return error;
    if (!kReplayCapRange.contains(rule.cap))
        return tools::rangeHint(QStringLiteral("资金上限"), kReplayCapRange);
    return {};
}

MoneyReplay replayMoney(const filter::Backtest& backtest, const ReplayRule& rule) {
    MoneyReplay out;
    ReplaySummary& s = out.summary;
    bool cycleOpen = false;
    long long multiple = rule.startMultiple;
    long long cycleStake = 0;
    // Resetting all three means the next draw with bets opens a new cycle at startMultiple.
    const auto endCycle = [&] {
        cycleOpen = false;
        multiple = rule.startMultiple;
        cycleStake = 0;
    };
    std::vector<long long> nets;
    for (const filter::BacktestDraw& d : backtest.draws) {
        ReplayDraw r;
        r.period = d.period;
        r.bets = d.results;
        // A draw without bets leaves the cycle untouched and shows the stake of the open cycle so
        // far, so a cycle stays open across such draws.
        r.cycleStake = cycleStake;
        if (d.results > 0) {
            // A cycle is counted when a draw with bets finds no cycle open.
            s.cycles += !cycleOpen;
            cycleOpen = true;
            const auto found =
                tools::periodMultiple(multiple, tools::kBetPrice * d.results, cycleStake,
                                      rule.prize, rule.percent, rule.cap);
            if (!found) {
                // With no usable multiple the draw stakes nothing, and the cycle ends as a break.
                r.mark = ReplayMark::Break;
                ++s.breaks;
                endCycle();
            } else {
                multiple = found->multiple;
                r.multiple = multiple;
                r.stake = multiple * tools::kBetPrice * d.results;
                cycleStake += r.stake;
                r.cycleStake = cycleStake;
                if (d.hit) {
                    // A hit pays the multiple times the prize and ends the cycle. r.cycleStake was
                    // set before the reset, so it keeps the cycle's full total.
                    r.prize = multiple * rule.prize;
                    r.mark = ReplayMark::Hit;
                    endCycle();
                }
            }
        }
        s.stake += r.stake;
        s.prize += r.prize;
        // The capital needed is the largest cycle stake reached.
        s.capital = std::max(s.capital, r.cycleStake);
        // r.net is the cumulative net after this draw, which is what largestDrawdown reads.
        r.net = s.prize - s.stake;
        nets.push_back(r.net);
        out.draws.push_back(r);
    }
    s.net = s.prize - s.stake;
    s.drawdown = largestDrawdown(nets);
    return out;
}

long long largestDrawdown(std::span<const long long> cumulative) {
    // The high starts at 0, so losses from the very start count. For nets -5, 10, 2: the fall is
    // 5, stays 5, then becomes 10 - 2 = 8. An empty span gives 0.
    long long high = 0;
    long long fall = 0;
    for (long long amount : cumulative) {
        fall = std::max(fall, high - amount);
        high = std::max(high, amount);
    }
    return fall;
}

QString replayMarkText(ReplayMark mark) {
    switch (mark) {
    case ReplayMark::None: return {};
    case ReplayMark::Hit: return QStringLiteral("中");
    case ReplayMark::Break: return QStringLiteral("断");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

analysis::Table replayDrawsTable(const MoneyReplay& replay) {
    analysis::Table table({{QStringLiteral("期号"), 64},
                           {QStringLiteral("注数"), 56},
                           {QStringLiteral("倍数"), 56},
                           {QStringLiteral("本期投入"), 72},
                           {QStringLiteral("周期投入"), 80},
                           {QStringLiteral("奖金"), 80},
                           {QStringLiteral("累计盈亏"), 80},
                           {QStringLiteral("标记"), 40}});
    for (const ReplayDraw& d : replay.draws) {
        const int row = table.addRow();
        const long long values[] = {d.period,     d.bets,  d.multiple, d.stake,
                                    d.cycleStake, d.prize, d.net};
        // The first seven columns take the values array in its order, and the mark goes in column
        // 7.
        for (int c = 0; c < 7; ++c)
            table.setText(row, c, QString::number(values[c]));
        table.setText(row, 7, replayMarkText(d.mark));
    }
    return table;
}

analysis::Table replaySummaryTable(const MoneyReplay& replay) {
    const ReplaySummary& s = replay.summary;
    analysis::Table table({{QStringLiteral("项目"), 80}, {QStringLiteral("数值"), 120}});
    // The summary rows appear in this order.
    const std::pair<QString, long long> items[] = {
        {QStringLiteral("总投入"), s.stake},     {QStringLiteral("总奖金"), s.prize},
        {QStringLiteral("盈亏"), s.net},         {QStringLiteral("最大回撤"), s.drawdown},
        {QStringLiteral("所需资金"), s.capital}, {QStringLiteral("周期数"), s.cycles},
        {QStringLiteral("断档次数"), s.breaks}};
    for (const auto& [item, value] : items) {
        const int row = table.addRow();
        table.setText(row, 0, item);
        table.setText(row, 1, QString::number(value));
    }
    return table;
}

} // namespace pentad::lab
