#pragma once

#include "core/analysis/table.h"
#include "core/filter/backtest.h"
#include "core/tools/bet_plan.h"

#include <QString>

#include <span>
#include <vector>

// 资金回放: the calculator's multiplied-bet rule played over a backtest's real counts. A cycle
// starts at the starting multiple with nothing staked. At each tested draw with bets the
// multiple is raised from the cycle's (never lowered within it) until a win would return the
// yield on the cycle's stake, in the calculator's arithmetic. When the cycle's stake would
// pass the cap first, the plan breaks: the draw is not played, the cycle's loss stands and
// the next draw starts a new cycle. A hit pays the multiple times the prize and ends the
// cycle. A draw without bets is not played and changes nothing.
namespace pentad::lab {

// The caps a player may set, in yuan.
inline constexpr tools::IntRange kReplayCapRange{1, 100000000};

struct ReplayRule {
    int percent = 100; // the yield a win must return, in percent
    int startMultiple = 1;
    int cap = static_cast<int>(tools::kStakeLimit); // the largest stake of a cycle, yuan
    int prize = filter::kDefaultPrize;              // per winning bet
};

// The first value of the rule outside its range, as a message; empty when all are in range.
QString replayRuleError(const ReplayRule& rule);

enum class ReplayMark { None, Hit, Break };

struct ReplayDraw {
    int period = 0;
    int bets = 0;
    long long multiple = 0; // 0 when the draw was not played
    long long stake = 0;
    long long cycleStake = 0; // the cycle's stake after the draw (at a break: its loss)
    long long prize = 0;
    long long net = 0; // cumulative over the whole span
    ReplayMark mark = ReplayMark::None;
};

struct ReplaySummary {
    long long stake = 0;
    long long prize = 0;
    long long net = 0;
    long long drawdown = 0; // the largest fall of the cumulative net below an earlier high
    long long capital = 0;  // the largest stake of a cycle: the money the plan needs
    int cycles = 0;
    int breaks = 0;
};

struct MoneyReplay {
    std::vector<ReplayDraw> draws; // as the backtest's, oldest first
    ReplaySummary summary;
};

MoneyReplay replayMoney(const filter::Backtest& backtest, const ReplayRule& rule);

// The largest fall of a cumulative amount below its highest earlier value, the 0 before the
// first amount included.
long long largestDrawdown(std::span<const long long> cumulative);

// 期号, 注数, 倍数, 本期投入, 周期投入, 奖金, 累计盈亏, 标记 (empty, 中 or 断).
analysis::Table replayDrawsTable(const MoneyReplay& replay);

// 项目, 数值: 总投入, 总奖金, 盈亏, 最大回撤, 所需资金, 周期数, 断档次数.
analysis::Table replaySummaryTable(const MoneyReplay& replay);

// "中", "断" or nothing.
QString replayMarkText(ReplayMark mark);

} // namespace pentad::lab
