#pragma once

#include "core/attributes/position_set.h"
#include "core/chart/chart.h"
#include "core/chart/trend_charts.h"

#include <functional>
#include <span>
#include <vector>

// The value lines of a trend chart kind: which lines it draws, in what colour, and each
// line's value for a plotted draw.
namespace pentad::chart {

struct TrendLine {
    Rgb colour;
    std::function<double(const store::Draw&)> valueOf;
};

// The lines of a kind in series order (the first goes to series 0). `history` newest first,
// for the moving averages.
std::vector<TrendLine> trendLines(int code, const TrendOptions& options,
                                  std::span<const store::Draw> history);

// The analysed positions as a position set.
attr::PositionSet analysedPositions(const std::array<bool, 5>& positions);

} // namespace pentad::chart
