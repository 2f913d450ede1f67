#include "core/chart/statistics_charts.h"

namespace pentad::chart {

StatisticsView buildStatisticsView(int, const StatisticsRange&, const RelationPair&) {
    return Chart{};
}

bool statisticsUsesLineChart(int) {
    return false;
}

} // namespace pentad::chart
