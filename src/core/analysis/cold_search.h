#pragma once

#include "core/analysis/table.h"
#include "core/store/draw.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

// The cold-state search: values of thirteen attributes that stayed away long although they
// are not rare, tested against up to four thresholds.
namespace pentad::analysis {

struct CoolCondition {
    bool ticked = false;
    QString text; // the threshold as typed
};
// 1 理论概率>=, 2 概率偏差<=, 3 本期遗漏/最大遗漏>=, 4 本期遗漏/平均遗漏>=.
using CoolConditions = std::array<CoolCondition, 4>;

// The start-up setting: 1, 3 and 4 ticked with "2.00", "0.8" and "1.0"; 2 unticked at "0.80".
CoolConditions defaultCoolConditions();

// The figures one item is tested with, in single precision as the thresholds are.
struct CoolFigures {
    float theoretical; // percent
    float deviation;   // actual minus theoretical, percent
    float ratio3;      // current / longest omission; 9999.99 when the longest is 0
    float ratio4;      // current omission / mean gap; 0 when the mean gap is 0
};
bool passes(const CoolFigures& figures, const std::array<std::optional<float>, 4>& thresholds);

// The ten columns of the result grid.
std::vector<Column> coldSearchColumns();

// The result grid over the draws of a range, newest first: every passing value of the thirteen
// phases in phase and value order. Nothing, with the message, when a ticked threshold is empty
// or not a number.
std::optional<Table> searchColdItems(std::span<const store::Draw> newestFirst,
                                     const CoolConditions& conditions, QString* message);

} // namespace pentad::analysis
