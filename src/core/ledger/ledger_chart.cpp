/*
 * Builds the ledger's cumulative net chart. Drawn records are summed per period in a std::map, so
 * the points come out in ascending period order. Each point's x is its index, its y is the running
 * net after that period, and its label is the period. A period with any winning record gets the
 * win colour.
 */
#include "core/ledger/ledger_chart.h"

#include <algorithm>
#include <map>

namespace pentad::ledger {

namespace {

struct PeriodNet {
    long long net = 0;
    bool won = false;
};

} // namespace

chart::Chart ledgerChart(const std::vector<LedgerRecord>& records) {
    std::map<int, PeriodNet> periods;
    for (const LedgerRecord& r : records)
        if (r.drawn()) {
            PeriodNet& p = periods[r.period];
            p.net += r.net();
            // One winning record is enough to mark the whole period.
            p.won = p.won || r.settlement.wins > 0;
        }
    chart::Series line;
    line.title = QStringLiteral("累计盈亏");
    line.colour = kLedgerNetColour;
    line.marker = chart::Marker::Square;
    long long cumulative = 0;
    // Both extremes start at 0. With period nets of -4 and +10, the running net goes -4, then 6,
    // so the range is -4 to 6 and the margin is 1.0, giving an axis from -5 to 7.
    long long lowest = 0;
    long long highest = 0;
    for (const auto& [period, p] : periods) {
        cumulative += p.net;
        lowest = std::min(lowest, cumulative);
        highest = std::max(highest, cumulative);
        chart::Point point{
            double(line.points.size()), double(cumulative), QString::number(period), {}};
        if (p.won)
            point.colour = kLedgerWinColour;
        line.points.push_back(std::move(point));
    }
    chart::Chart chart;
    chart.title = QStringLiteral("投注记录 累计盈亏");
    // A tenth of the span beyond the extremes keeps the markers off the frame; 0 stays in view.
    const double margin = std::max(1.0, (highest - lowest) * 0.1);
    chart.left = {double(lowest) - margin, double(highest) + margin, 0};
    // The x range reaches half a step beyond the first and last index. With no periods it still
    // spans -0.5 to 0.5.
    chart.bottom = {-0.5, std::max(0.5, double(periods.size()) - 0.5), 90};
    chart.series = {std::move(line)};
    chart.legend = {{QStringLiteral("累计盈亏"), {kLedgerNetColour}},
                    {QStringLiteral("中奖"), {kLedgerWinColour}}};
    return chart;
}

} // namespace pentad::ledger
