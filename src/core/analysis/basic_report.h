#pragma once

#include "core/analysis/table.h"
#include "core/attributes/digit_classes.h"
#include "core/store/draw_store.h"
#include "core/store/period_range.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The eighteen reports of the basic analysis: one row per shown draw with the period, the five
// digits and up to ten attribute columns. Their headings, colours, position rules and cells are
// rows of the report catalogue.
namespace pentad::analysis {

struct BasicOptions {
    int code = 47;
    int step = 1;                                             // every step-th draw, 1..20
    std::array<bool, 5> ticked{true, true, true, true, true}; // 万 千 百 十 个
};

// The ticked positions as position numbers, "1" 万 .. "5" 个: all ticked gives "12345".
QString tickedPositionsText(const std::array<bool, 5>& ticked);

// What the cells of one report row see: the draw, the digits it analyses and the draws stored
// before it.
struct BasicRow {
    attr::Digits digits;
    std::vector<int> analysed;            // all five digits or the ticked ones, 万 .. 个
    const store::Draw* before = nullptr;  // stored just before
    const store::Draw* before2 = nullptr; // the one before that
};

// Builds the report over the range of the store. Returns nothing with `message` set when the
// code has no basic report or a report over the ticked positions has fewer than two of them.
std::optional<Table> buildBasicReport(const store::DrawStore& store,
                                      const store::PeriodRange& range, const BasicOptions& options,
                                      QString* message);

// The texts of consecutive and repeated digit values: 1,2|5,6 and 1,1|3,3,3.
QString consecutiveText(const std::vector<int>& digits);
QString repeatText(const std::vector<int>& digits);

} // namespace pentad::analysis
