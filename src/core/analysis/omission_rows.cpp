/*
 * Builds the rows that the omission views are made of. A theoretical probability comes either from
 * a fixed percent text or from a count of five-digit numbers. Item rows can come one by one,
 * straight from a count table, or in titled blocks that share a background. `patternRows` lays out
 * the 32 five-bit class patterns, and `omissionView` wraps a view's cells into a catalogue row for
 * the Miss panel.
 */
#include "core/analysis/omission_rows.h"

#include "core/analysis/omission_report.h"

namespace pentad::analysis::omission {

// `chop(1)` drops the trailing percent sign, so "10.00%" parses as 10.00, while the shown text
// keeps the sign.
Theoretical literal(const char* text) {
    QString number = QString::fromUtf8(text);
    number.chop(1);
    return {number.toDouble(), QString::fromUtf8(text)};
}

// A count of the 100,000 five-digit numbers in percent is count / 1000. For example, 10,000
// numbers give 10.0, printed "10.000%" with the default format.
Theoretical ofCount(int count, const char* format) {
    const double percent = count / 1000.0;
    return {percent, printfText(format, percent)};
}

OmissionRow itemRow(const QString& label, int item, const Theoretical& p, int deviationDecimals,
                    int actualDecimals) {
    OmissionRow row;
    row.label = label;
    row.item = item;
    row.theoretical = p;
    row.actualDecimals = actualDecimals;
    row.deviationDecimals = deviationDecimals;
    return row;
}

// The value is both the label and the item number, so values that are left out leave gaps in the
// item numbers rather than renumbering the rows that follow.
std::vector<OmissionRow> countRows(std::span<const int> counts, bool leaveOutImpossible) {
    std::vector<OmissionRow> rows;
    for (std::size_t v = 0; v < counts.size(); ++v) {
        if (leaveOutImpossible && counts[v] == 0)
            continue;
        const int value = static_cast<int>(v);
        rows.push_back(itemRow(QString::number(value), value, ofCount(counts[v])));
    }
    return rows;
}

// Each block gives a title row, its items, and an optional blank row. The colouring loop starts at
// the title row, so all three get the block's colour and any background an item row had is
// replaced.
std::vector<OmissionRow> grouped(std::vector<Block> blocks) {
    std::vector<OmissionRow> rows;
    for (Block& block : blocks) {
        const auto start = rows.size();
        rows.emplace_back().label = block.title;
        rows.insert(rows.end(), block.items.begin(), block.items.end());
        if (block.blankAfter)
            rows.emplace_back();
        for (auto at = start; at < rows.size(); ++at)
            rows[at].background = block.colour;
    }
    return rows;
}

// `colours` needs at least as many entries as `titles`. For example, with 10 values, block 2
// numbers value 7 as item 27.
std::vector<OmissionRow> positionBlocks(std::span<const char* const> titles,
                                        std::span<const Rgb> colours, int values,
                                        OmissionRow (*row)(int value, int item)) {
    std::vector<Block> blocks;
    for (std::size_t b = 0; b < titles.size(); ++b) {
        Block block{str(titles[b]), {}, colours[b]};
        for (int v = 0; v < values; ++v)
            block.items.push_back(row(v, static_cast<int>(b) * values + v));
        blocks.push_back(std::move(block));
    }
    return grouped(std::move(blocks));
}

// Bit 4 is written first, so the leftmost character stands for 万, matching `patternIndex`, which
// shifts 万 in first. For example, index 5 = 00101 reads zero zero one zero one. Every pattern has
// probability 1/32, and the deviation decimals are used for 出现概率 as well.
std::vector<OmissionRow> patternRows(char16_t zero, char16_t one, int deviationDecimals) {
    std::vector<OmissionRow> rows;
    for (int index = 0; index < 32; ++index) {
        QString label;
        for (int bit = 4; bit >= 0; --bit)
            label += QChar((index >> bit) & 1 ? one : zero);
        rows.push_back(
            itemRow(label, index, literal("3.125%"), deviationDecimals, deviationDecimals));
    }
    return rows;
}

ReportView omissionView(int code, const char* radio, const char* caption, int page,
                        OmissionCells cells) {
    return {code,
            app::PanelCode::Miss,
            QString::fromUtf8(radio),
            QString::fromUtf8(caption),
            page,
            PositionRule::All,
            {},
            std::move(cells)};
}

} // namespace pentad::analysis::omission
