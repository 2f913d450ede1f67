#pragma once

#include "core/analysis/table.h"
#include "core/filter/backtest.h"

#include <QString>

#include <optional>
#include <vector>

// 条件代价: what each vote unit of a scheme cost over the tested draws. A unit switched off
// is what unticking it means (for an entry of a tolerant entry list: the entry removed); the
// counts come from a backtest run with SwitchedOff::Count.
namespace pentad::lab {

struct UnitCost {
    QString page;
    QString name;                 // as the step counts name the unit
    int moreHits = 0;             // 多中期数: hits without the unit minus hits with it
    double meanSaved = 0;         // 平均省注: mean of the count without it minus with it
    std::optional<double> perBet; // 每注代价: more hits per hit chance gives the saved bets
};

// Every unit of the backtest, by 多中期数 descending, then 平均省注 ascending (evaluation
// order among equals). Empty when the backtest did not count the units switched off.
std::vector<UnitCost> unitCosts(const filter::Backtest& backtest);

// 条件, 多中期数, 平均省注 (one decimal), 每注代价 (two decimals, "—" when nothing is saved).
analysis::Table unitCostTable(const std::vector<UnitCost>& costs);

} // namespace pentad::lab
