#include "core/chart/statistics_charts.h"

#include "core/chart/chart_style.h"
#include "core/chart/relation_table.h"
#include "core/chart/statistics_kinds.h"
#include "core/chart/statistics_slots.h"

#include <algorithm>

namespace pentad::chart {

namespace {

Series expectedSeries(const StatisticsKind& kind) {
    Series s;
    s.title = QStringLiteral("概率分析统计");
    s.colour = kind.expectedColour;
    s.kind = kind.lineChart ? SeriesKind::Line : SeriesKind::Bar;
    s.barWidth = 0.5;
    s.barOffset = 0.15;
    return s;
}

Series actualSeries(const StatisticsKind& kind) {
    Series s;
    s.title = QStringLiteral("实际数据统计");
    s.colour = kind.actualColour;
    s.kind = SeriesKind::Bar;
    s.valueMarks = true;
    s.barWidth = kind.lineChart ? 0.6 : 1.0;
    s.barOffset = kind.lineChart ? 0.0 : -0.10;
    return s;
}

// An expected count with two decimals; one too small for them with its first figures.
QString expectedText(double expected) {
    if (expected > 0 && expected < 0.005)
        return QString::number(expected, 'g', 2);
    return QString::number(expected, 'f', 2);
}

// What the mouse over a value's bars (or the expected line there) shows: the value, how often
// it occurred and how often it should have.
QString slotTip(const StatisticsSlot& slot) {
    return slot.name + QStringLiteral("\n出现次数：") + QString::number(slot.actual) +
           QStringLiteral("\n理论次数：") + expectedText(slot.expected);
}

// The legend's actual box: one colour, or for bars coloured by position a strip running from
// 万 to 个 (its four boxes show 万, 千, 十 and 个).
std::vector<Rgb> actualLegendColours(const StatisticsKind& kind) {
    if (!kind.positionColours)
        return {kind.actualColour};
    const auto& c = *kind.positionColours;
    return {c[0], c[1], c[3], c[4]};
}

Chart statisticsChart(const StatisticsKind& kind, const std::vector<StatisticsSlot>& slots,
                      const StatisticsRange& range) {
    Chart chart;
    chart.title = kGameName + u' ' + kind.title + QStringLiteral(" (") + range.fromText +
                  QStringLiteral("期 ~ ") + range.toText + QStringLiteral("期)");
    chart.bottom = kind.bottom;
    chart.pointsPerPage = 0;
    Series expected = expectedSeries(kind);
    Series actual = actualSeries(kind);
    double highest = 0;
    for (const StatisticsSlot& slot : slots) {
        const QString tip = slotTip(slot);
        expected.points.push_back(
            {slot.x, slot.expected, slot.expectedLabel, kind.expectedColour, tip});
        const Rgb colour = slot.position < 0
                               ? kind.actualColour
                               : (*kind.positionColours)[static_cast<std::size_t>(slot.position)];
        actual.points.push_back({slot.x, double(slot.actual), slot.actualLabel, colour, tip});
        highest = std::max({highest, slot.expected, double(slot.actual)});
    }
    if (kind.lineChart && !slots.empty()) { // the line spans the whole axis
        const auto end = [&kind](double x, double y) {
            return Point{
                x, y, {}, kind.expectedColour, QStringLiteral("理论次数：") + expectedText(y)};
        };
        expected.points.insert(expected.points.begin(), end(-1, slots.front().expected));
        expected.points.push_back(end(double(slots.size()), slots.back().expected));
    }
    // A tenth above the highest bar or expectation leaves room for the value marks.
    chart.left = {0, std::max(1.0, highest * 1.1), 0};
    chart.series = {std::move(expected), std::move(actual)};
    chart.legend = {{QStringLiteral("实际出现统计"), actualLegendColours(kind)},
                    {QStringLiteral("概率分析统计"), {kind.expectedColour}}};
    return chart;
}

} // namespace

std::optional<RelationPair> relationPairOf(QStringView letters) {
    const QStringView kLetters = u"WQBSG";
    if (letters.size() != 2)
        return std::nullopt;
    const auto first = static_cast<int>(kLetters.indexOf(letters[0]));
    const auto second = static_cast<int>(kLetters.indexOf(letters[1]));
    if (first < 0 || second < first)
        return std::nullopt;
    return RelationPair{first, second, first == second};
}

StatisticsView buildStatisticsView(int code, const StatisticsRange& range,
                                   const RelationPair& pair) {
    if (code == kRelationView)
        return relationTable(range, pair);
    const StatisticsKind* kind = statisticsKind(code);
    if (!kind)
        return Chart{};
    return statisticsChart(*kind, statisticsSlots(code, range.draws), range);
}

bool statisticsUsesLineChart(int code) {
    const StatisticsKind* kind = statisticsKind(code);
    return kind && kind->lineChart;
}

} // namespace pentad::chart
