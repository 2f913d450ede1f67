#pragma once

#include "core/analysis/table.h"

#include <QString>

#include <optional>
#include <vector>

// The multiplied-bet plan ("倍投"): the same bets played for consecutive periods, the multiple
// raised each period just enough that a win then returns the expected yield on all that was
// spent. Yields are computed and compared in single precision, money in whole yuan; one bet
// costs 2 yuan.
namespace pentad::tools {

struct IntRange {
    int min;
    int max;
    bool contains(int value) const { return value >= min && value <= max; }
};

// "NAME应为 MIN 到 MAX。", what is said of a value outside the range.
QString rangeHint(const QString& name, IntRange range);
// The price of one bet in yuan.
inline constexpr long long kBetPrice = 2;

inline constexpr IntRange kPeriodsRange{0, 999}; // three digits
inline constexpr IntRange kBetsRange{1, 10000};
inline constexpr IntRange kStartMultipleRange{1, 500};
inline constexpr IntRange kPrizeRange{80000, 120000};
// As many digits as the longest item of the yield lists (2000).
inline constexpr IntRange kPercentRange{0, 9999};

struct BetPlanInput {
    int periods = 20;
    int bets = 20;
    int startMultiple = 1;
    int prize = 100000; // per bet
    int percent = 100;  // the whole run's yield, or the first half's with halves
    // "分段": the yield from the period after the first half on ((periods + 1) / 2 periods
    // make the first half).
    std::optional<int> secondHalfPercent;
};

enum class BetPlanField { Periods, Bets, StartMultiple, Prize, Percent, SecondHalfPercent };

// The range hint of the field when the value lies outside its range; empty otherwise.
QString betPlanFieldError(BetPlanField field, int value);

struct BetPlanRow {
    int period = 0;
    long long multiple = 0;
    long long stake = 0;      // this period's
    long long cumulative = 0; // stake so far, this period's included
    long long prize = 0;      // if this period wins
    long long gain = 0;       // prize - cumulative
    float yield = 0;          // gain / cumulative
};

enum class BetPlanEnd {
    Complete,
    Infeasible, // the prize can never reach the yield
    OverLimit   // the cumulative stake passed 8,000,000 yuan or the multiple 1,000,000
};

struct BetPlan {
    std::vector<BetPlanRow> rows; // the periods planned before the end
    BetPlanEnd end = BetPlanEnd::Complete;
};

BetPlan computeBetPlan(const BetPlanInput& input);

// The cumulative stake a plan may reach: 8,000,000 yuan.
inline constexpr long long kStakeLimit = 8000000;

struct PeriodMultiple {
    long long multiple = 0;
    float yield = 0;
};

// The multiple a period is played at: the lowest from `from` up at which a win in the period
// returns `percent` % on everything staked (`staked` before the period, and the multiple
// times `stakePerMultiple` in it), in the plan's arithmetic; nothing when that total would
// pass `stakeLimit` first.
std::optional<PeriodMultiple> periodMultiple(long long from, long long stakePerMultiple,
                                             long long staked, int prize, int percent,
                                             long long stakeLimit);

// What to tell the user about the end; empty for a complete plan.
QString betPlanMessage(BetPlanEnd end);

// The plan as the grid shows it: 期数, 投入倍数, 本期投入, 累计投入, 本期收益, 累计收益, 收益率 and
// the hidden 备注, one row per planned period.
analysis::Table betPlanTable(const BetPlan& plan);

} // namespace pentad::tools
