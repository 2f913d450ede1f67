#include "core/chart/trend_charts.h"

namespace pentad::chart {

int periodsPerPageOnGrid(int stored) {
    return stored;
}

TrendBuild buildTrendChart(int, const TrendOptions&, std::span<const store::Draw>,
                           std::span<const store::Draw>) {
    return {Chart{}, {}};
}

bool trendUsesPositions(int) {
    return true;
}

} // namespace pentad::chart
