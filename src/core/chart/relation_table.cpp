/*
 * Builds the digit-relation table. countPairs tallies each (A digit, B digit) pair over the range,
 * reading A from the previous stored draw when the pair spans two draws. relationTable then lays
 * the tallies out as a 10 by 10 grid, and colourOf shades each cell by its count.
 */
#include "core/chart/relation_table.h"

#include "core/chart/chart_style.h"
#include "core/chart/history_place.h"

#include <algorithm>
#include <array>

namespace pentad::chart {

namespace {

using Counts = std::array<std::array<int, 10>, 10>; // [a][b]

Counts countPairs(const StatisticsRange& range, const RelationPair& pair) {
    const auto a = static_cast<std::size_t>(pair.first);
    const auto b = static_cast<std::size_t>(pair.second);
    Counts counts{};
    for (const store::Draw& draw : range.draws) {
        if (!pair.nextDraw) {
            ++counts[draw.digits[a]][draw.digits[b]];
            continue;
        }
        // The draw before this one, wherever the range starts; the oldest stored has none.
        const auto back = fromPeriodBack(range.history, draw.period);
        // back[0] is this draw itself, so back[1] is the draw before it. When there are fewer than
        // two, including a period missing from the history, the draw adds nothing.
        if (back.size() >= 2)
            ++counts[back[1].digits[a]][draw.digits[b]];
    }
    return counts;
}

Rgb colourOf(int count) {
    if (count == 0)
        return 0xCCCCCC;
    constexpr std::array<Rgb, 6> kDeeper = {0xFFCCCC, 0xFFAAAA, 0xFF8888,
                                            0xFF5555, 0xFF3333, 0xFF0000};
    // 1-4, then two counts per shade, 13 and more the deepest.
    const int shade = count <= 4 ? 0 : std::min(5, (count - 3) / 2);
    return kDeeper[static_cast<std::size_t>(shade)];
}

} // namespace

analysis::Table relationTable(const StatisticsRange& range, const RelationPair& pair) {
    const QString& nameA = kPositionNames[static_cast<std::size_t>(pair.first)];
    const QString rowName = (pair.nextDraw ? QStringLiteral("下期") : QString()) +
                            kPositionNames[static_cast<std::size_t>(pair.second)];
    // One blank heading for column 0, which later holds the row names.
    std::vector<analysis::Column> columns(1);
    for (int a = 0; a < 10; ++a)
        columns.emplace_back(nameA + u' ' + QString::number(a));
    analysis::Table table(std::move(columns));
    for (int c = 1; c < table.columnCount(); ++c)
        analysis::FitColumnToHeading(table, c);

    const Counts counts = countPairs(range, pair);
    table.resizeRows(10);
    for (int b = 0; b < 10; ++b) {
        table.setText(b, 0, rowName + u' ' + QString::number(b));
        for (int a = 0; a < 10; ++a) {
            // counts is held as [A digit][B digit], so a picks the column and b the row.
            const int count = counts[std::size_t(a)][std::size_t(b)];
            analysis::Cell& cell = table.cell(b, a + 1);
            cell.text = QString::number(count);
            cell.background = colourOf(count);
        }
    }
    return table;
}

} // namespace pentad::chart
