/*
 * Builds the backtest chart from the tested draws. Each draw becomes a square marker at its index,
 * with the result count as its height and the period as its label, and takes the hit colour when
 * the draw was a hit. The axes are then sized from the largest count and the number of draws.
 */
#include "core/chart/backtest_chart.h"

#include <algorithm>

namespace pentad::chart {

Chart backtestChart(const filter::Backtest& backtest) {
    Series counts;
    counts.title = QStringLiteral("结果注数");
    counts.colour = kBacktestCountColour;
    counts.marker = Marker::Square;
    int most = 0;
    for (std::size_t i = 0; i < backtest.draws.size(); ++i) {
        const filter::BacktestDraw& draw = backtest.draws[i];
        Point point{double(i), double(draw.results), QString::number(draw.period), {}};
        if (draw.hit)
            point.colour = kBacktestHitColour;
        counts.points.push_back(std::move(point));
        most = std::max(most, draw.results);
    }
    Chart chart;
    chart.title = QStringLiteral("方案回测 每期结果注数");
    // A tenth above the highest count keeps its marker off the frame.
    chart.left = {0, std::max(1.0, most * 1.1), 0};
    // Places sit at whole indices, so half a slot on either side frames them; with no draws the
    // axis still spans -0.5 to 0.5.
    chart.bottom = {-0.5, std::max(0.5, double(backtest.draws.size()) - 0.5), 90};
    chart.series = {std::move(counts)};
    chart.legend = {{QStringLiteral("结果注数"), {kBacktestCountColour}},
                    {QStringLiteral("中奖"), {kBacktestHitColour}}};
    return chart;
}

} // namespace pentad::chart
