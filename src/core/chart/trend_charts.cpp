/*
 * Turns a trend view code, its options and the newest draws into a Chart. buildTrendChart first
 * replaces a divisor that is not offered and looks up the kind. It refuses when too few positions
 * are analysed. Otherwise it plots one point per line per draw over whole pages only, with draw i
 * at x = −i.
 */
#include "core/chart/trend_charts.h"

#include "core/attributes/number_attributes.h"
#include "core/chart/chart_style.h"
#include "core/chart/trend_kinds.h"
#include "core/chart/trend_lines.h"

#include <algorithm>

namespace pentad::chart {

namespace {

constexpr Rgb kCeilingColour = 0x202020;
// Replaces any divisor that is not offered; trendUsesPositions also uses it, since the divisor
// view's kind needs no positions whatever the divisor.
constexpr int kDefaultDivisor = 23;

QString refusalFor(int minimumPositions) {
    return minimumPositions >= 3 ? QStringLiteral("至少要选择三个位进行分析。")
                                 : QStringLiteral("至少要选择两个位进行分析。");
}

Chart emptyChart(const TrendKind& kind, int perPage) {
    Chart chart;
    chart.title = kGameName + u' ' + kind.title;
    chart.left = {kind.axisMin, kind.axisMax, 0};
    // x runs from −(perPage − 1) to 0: with 60 per page that is −59..0, with the newest draw at 0.
    chart.bottom = {-(perPage - 1.0), 0, 90}; // the newest page
    chart.series = trendSeries();
    for (const QString& text : kind.legend)
        chart.legend.push_back({text, {}});
    chart.pointsPerPage = perPage;
    return chart;
}

} // namespace

int periodsPerPageOnGrid(int stored) {
    // Clamped to 20..120, then rounded to the nearest multiple of 5.
    const int clamped = std::clamp(stored, kMinPeriodsPerPage, kMaxPeriodsPerPage);
    // For example, 63 gives (63 + 2) ÷ 5 × 5 = 65 and 62 gives 60, while 7 is first clamped to 20.
    return (clamped + kPeriodsPerPageStep / 2) / kPeriodsPerPageStep * kPeriodsPerPageStep;
}

bool isTrendDivisor(int divisor) {
    return std::ranges::find(attr::kValueDivisors, divisor) != attr::kValueDivisors.end();
}

bool trendUsesPositions(int code) {
    const auto kind = trendKind(code, kDefaultDivisor);
    return kind && kind->minimumPositions > 0;
}

TrendBuild buildTrendChart(int code, const TrendOptions& options,
                           std::span<const store::Draw> plotted,
                           std::span<const store::Draw> history) {
    TrendOptions chosen = options;
    if (!isTrendDivisor(chosen.divisor))
        chosen.divisor = kDefaultDivisor;
    const auto kind = trendKind(code, chosen.divisor);
    if (!kind)
        return {};
    const int positions = analysedPositions(chosen.positions).size();
    if (positions < kind->minimumPositions)
        return {std::nullopt, refusalFor(kind->minimumPositions)};

    const int perPage = periodsPerPageOnGrid(chosen.periodsPerPage);
    const std::size_t held = std::min<std::size_t>(plotted.size(), kTrendDrawLimit);
    // Only whole pages are plotted: 130 held draws at 60 per page keep 120 and give pageCount 2;
    // fewer draws than one page plot nothing.
    const std::size_t count = held - held % static_cast<std::size_t>(perPage); // whole pages
    Chart chart = emptyChart(*kind, perPage);
    chart.pageCount = static_cast<int>(count) / perPage;
    // Series 0 keeps its value marks; only series 1 up to the ceiling series lose them.
    if (code == kMovingAverageView) // the averages are unrounded: their values would crowd
        for (std::size_t s = 1; s < kCeilingSeries; ++s)
            chart.series[s].valueMarks = false;

    const std::vector<TrendLine> lines = trendLines(code, chosen, history);
    for (std::size_t i = 0; i < count; ++i) {
        const store::Draw& draw = plotted[i];
        const double x = -static_cast<double>(i);
        const QString label = QString::number(draw.period);
        for (std::size_t j = 0; j < lines.size(); ++j)
            chart.series[j].points.push_back({x, lines[j].valueOf(draw), label, lines[j].colour});
        // The ceiling is the same at every point: {9, 0} over five analysed positions draws a flat
        // line at 45.
        if (kind->ceiling)
            chart.series[kCeilingSeries].points.push_back(
                {x, double(kind->ceiling->over(positions)), label, kCeilingColour});
    }
    return {std::move(chart), {}};
}

} // namespace pentad::chart
