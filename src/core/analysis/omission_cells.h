#pragma once

#include "core/analysis/table.h"
#include "core/attributes/digit_classes.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What an omission view is made of: the items of a draw and the rows of the grid. The
// counting, the cells and the sort are shared by all views (omission_report.h).
namespace pentad::analysis {

// The most item occurrences one draw gives (6码组合: 210 digit sets).
inline constexpr int kMaxItemsPerDraw = 210;

// A theoretical probability: the percent value column 5 subtracts and the text column 4 shows.
struct Theoretical {
    double percent = 0;
    QString text;
};

// One row of an omission view in its default order: an item row, or a title or blank row of a
// grouped view (no item), which shows its label alone and keeps its place in a sort.
struct OmissionRow {
    QString label;
    int item = -1;
    Theoretical theoretical;
    int actualDecimals = 2;    // column 3
    int deviationDecimals = 2; // column 5
    std::optional<Rgb> background;

    bool isItem() const { return item >= 0; }
};

struct OmissionCells {
    QString heading; // column 1
    int itemSpace;   // items are numbered 0 .. itemSpace - 1
    // Writes the items of one draw, one entry per occurrence, and returns how many.
    int (*items)(const attr::Digits& d, int* out);
    std::function<std::vector<OmissionRow>()> rows;
    int groupDivisor = 1; // k of 出现概率: digits or pairs one draw offers
    int meanDecimals = 1; // column 6
};

} // namespace pentad::analysis
