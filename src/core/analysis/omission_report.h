#pragma once

#include "core/analysis/table.h"
#include "core/store/draw.h"

#include <optional>
#include <span>
#include <vector>

// The omission analysis: for every item of a view, how often it appeared over a range and how
// long it stayed away. The 43 views are rows of the report catalogue.
namespace pentad::analysis {

// Appearance and omission figures of one item. Draws are numbered n = 1 (newest) .. N (oldest).
struct ItemStats {
    int count = 0;        // every occurrence
    int draws = 0;        // draws holding the item at least once
    int last = 0;         // the oldest draw holding it so far
    int maxOmission = 0;  // longest completed run without it
    int prevOmission = 0; // the run before the current one
    int curOmission = 0;  // the run since the newest draw holding it
};

// Counts the items of the draws of a range, newest first, and finishes the figures.
class OmissionCounter {
  public:
    explicit OmissionCounter(int items) : stats_(static_cast<std::size_t>(items)) {}

    // One occurrence of `item` in draw n; a second occurrence in the same draw adds to the
    // count only.
    void count(int item, int n);
    // After the scan of N draws: items never seen get N as current and longest omission, and
    // the run before the oldest occurrence counts as completed.
    void finish(int drawCount);

    const ItemStats& operator[](int item) const { return stats_[static_cast<std::size_t>(item)]; }

  private:
    std::vector<ItemStats> stats_;
};

// The sort of the omission grid, kept by the panel across views.
enum class YLSortKind {
    Default,
    Appearances,     // 出现次数
    Theoretical,     // 理论概率
    Deviation,       // 概率偏差
    CurrentOmission, // 本期遗漏
    LongestOmission, // 最大遗漏
};

// The sort a click on column `column` (from 0) of the omission grid asks for: the item column
// the default order, 出现次数 and 出现概率 by appearances, then 理论概率, 概率偏差, 最大遗漏 and
// 本期遗漏 by their own kind; none for 平均遗漏 and 上次遗漏, which have no sort.
std::optional<YLSortKind> sortKindOfColumn(int column);

// The nine columns of the omission grid with the view's heading in column 1.
std::vector<Column> omissionColumns(const QString& heading);

// Builds omission view `code` over the draws of a range, newest first, sorted by `sort`;
// nothing for a code without an omission view.
std::optional<Table> buildOmissionReport(std::span<const store::Draw> newestFirst, int code,
                                         YLSortKind sort = YLSortKind::Default);

// Sorts the item rows descending by the key of `kind`, equal keys in their order. Each run of
// item rows between title or blank rows is sorted on its own; row colours stay with the rows'
// places and negative deviations stay red.
void SortYLGrid(Table& table, YLSortKind kind);

// A number as C's printf prints it with `format` ("%.2f%%").
QString printfText(const char* format, double value);

} // namespace pentad::analysis
