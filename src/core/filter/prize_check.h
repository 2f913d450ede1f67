#pragma once

#include "core/analysis/table.h"
#include "core/store/draw.h"

#include <span>
#include <vector>

// 兑奖: bets against drawn periods. 排列5 pays the exact number only; a bet listed twice was
// bought twice and wins twice.
namespace pentad::filter {

struct PrizePeriod {
    int period = 0;
    int drawn = 0;
    int wins = 0; // how often the drawn number is among the bets
    long long cost = 0;
    long long prize = 0;
};

struct PrizeCheck {
    int bets = 0;     // as listed, repeats included
    int repeated = 0; // listings beyond the first of a number
    std::vector<PrizePeriod> periods;
    long long cost = 0;
    long long prize = 0;
    long long net() const { return prize - cost; }
};

// `draws` in the order to list them.
PrizeCheck checkPrizes(const std::vector<int>& bets, std::span<const store::Draw> draws,
                       int prizePerBet);

// One row per period (期号, 开奖号码, 中奖注数, 投注金额, 中奖金额) and the totals.
analysis::Table prizeCheckTable(const PrizeCheck& check);

// What to say about the bets: how many, and that repeats win as often as they are listed.
QString prizeCheckNote(const PrizeCheck& check);

} // namespace pentad::filter
