#pragma once

#include "core/analysis/table.h"

#include <vector>

// Tables made for the printout from what a panel shows.
namespace pentad::analysis {

// The rows first .. first + count - 1 of a table (clipped to its rows), with its columns.
Table rowsOf(const Table& table, int first, int count);

// The bets of the filter result, five to a row behind their group label ("第  1 组"), then an
// empty row and the totals row "共计：", `betCount` + "注", `cost` + "元".
Table groupedBets(const std::vector<int>& bets, const QString& betCount, const QString& cost);

} // namespace pentad::analysis
