#pragma once

#include "core/analysis/table.h"

#include <vector>

// Tables made from what a panel shows, for the printout and the table file.
namespace pentad::analysis {

// The rows first .. first + count - 1 of a table (clipped to its rows), with its columns.
Table rowsOf(const Table& table, int first, int count);

// The filter result as its grid shows it: "序号" and "号码", one bet per row.
Table betList(const std::vector<int>& bets);

// The bets of the filter result, five to a row behind their group label ("第  1 组"), then an
// empty row and the totals row "共计：", `betCount` + "注", `cost` + "元".
Table groupedBets(const std::vector<int>& bets, const QString& betCount, const QString& cost);

} // namespace pentad::analysis
