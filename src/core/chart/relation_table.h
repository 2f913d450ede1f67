#pragma once

#include "core/analysis/table.h"
#include "core/chart/statistics_charts.h"

// 码号相生相克关系: how often each digit of one position came with each digit of another,
// in the same draw or in the draw after.
namespace pentad::chart {

// Column a + 1 counts A = a, row b counts B = b; column 0 names the rows. A cell's
// background deepens from grey (never) through pinks to red (13 times or more).
analysis::Table relationTable(const StatisticsRange& range, const RelationPair& pair);

} // namespace pentad::chart
