/*
 * Builds the two scheme-lab charts from figures already computed. comparisonChart gives each
 * scheme a one-point series of its own and then appends the chance line; moneyReplayChart draws
 * the cumulative net after each tested draw. Both size their axes from the largest values they met
 * while adding the points.
 */
#include "core/chart/lab_charts.h"

#include "core/filter/number_tables.h"

#include <algorithm>

namespace pentad::chart {

Chart comparisonChart(const std::vector<lab::SchemeFigures>& rows) {
    Chart chart;
    chart.title = QStringLiteral("方案对比 平均注数与中奖率");
    double widest = 1;
    double highest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const lab::SchemeFigures& row = rows[i];
        Series point;
        point.title = row.name;
        point.colour = kSchemeColours[i % kSchemeColours.size()];
        point.marker = Marker::Diamond;
        point.points = {{row.summary.meanResults, 100 * row.summary.hitRate(), row.name, {}}};
        chart.series.push_back(std::move(point));
        chart.legend.push_back({row.name, {chart.series.back().colour}});
        widest = std::max(widest, row.summary.meanResults);
        highest = std::max(highest, 100 * row.summary.hitRate());
    }
    // A tenth beyond the largest figures keeps the markers off the frame.
    const double right = widest * 1.1;
    // The chance line runs from the origin to the right edge; its end height, 100 * right /
    // kNumbers, is the percent hit rate of picking `right` numbers at random.
    const double chanceAtRight = 100 * right / filter::kNumbers;
    Series chance;
    chance.title = QStringLiteral("随机");
    chance.colour = kChanceColour;
    chance.dotted = true;
    chance.points = {{0, 0, {}, {}}, {right, chanceAtRight, {}, {}}};
    chart.series.push_back(std::move(chance));
    chart.legend.push_back({QStringLiteral("随机（中奖率 = 平均注数 / 100000）"), {kChanceColour}});
    // The left axis also reaches the chance line's end, so the dotted line stays inside the frame
    // even when every scheme hits less often than it.
    chart.left = {0, std::max({1.0, highest * 1.1, chanceAtRight}), 0};
    // With valueScale set, the bottom axis shows a scale of mean counts instead of the points'
    // labels.
    chart.bottom = {0, right, 0, true};
    chart.leftTitle = QStringLiteral("中奖率（%）");
    chart.bottomTitle = QStringLiteral("平均注数");
    return chart;
}

Chart moneyReplayChart(const lab::MoneyReplay& replay) {
    Series net;
    net.title = QStringLiteral("累计盈亏");
    net.colour = kReplayNetColour;
    net.marker = Marker::SmallSquare;
    // lowest and highest start at 0, so the left axis always includes the zero line.
    long long lowest = 0;
    long long highest = 0;
    for (std::size_t i = 0; i < replay.draws.size(); ++i) {
        const lab::ReplayDraw& d = replay.draws[i];
        Point point{double(i), double(d.net), QString::number(d.period), {}};
        if (d.mark == lab::ReplayMark::Hit)
            point.colour = kReplayHitColour;
        else if (d.mark == lab::ReplayMark::Break)
            point.colour = kReplayBreakColour;
        net.points.push_back(std::move(point));
        lowest = std::min(lowest, d.net);
        highest = std::max(highest, d.net);
    }
    Chart chart;
    chart.title = QStringLiteral("资金回放 累计盈亏");
    // The margin is a tenth of the spread, but at least 1: a net running from -200 to 800 gives
    // 100, so the axis runs from -300 to 900.
    const double margin = std::max(1.0, double(highest - lowest) * 0.1);
    chart.left = {double(lowest) - margin, double(highest) + margin, 0};
    chart.leftTitle = QStringLiteral("累计盈亏（元）");
    chart.bottom = {-0.5, std::max(0.5, double(replay.draws.size()) - 0.5), 90};
    chart.series = {std::move(net)};
    chart.legend = {{QStringLiteral("累计盈亏"), {kReplayNetColour}},
                    {QStringLiteral("中奖"), {kReplayHitColour}},
                    {QStringLiteral("断档"), {kReplayBreakColour}}};
    return chart;
}

} // namespace pentad::chart
