/*
 * Builds the omission chart of one advanced view: the catalogue row for the code gives the
 * headings and a cell function, and the grid holds 期号, 奖号 and then the view's own columns. Each
 * draw of the range fills one row, oldest first. In every counted column a hit resets that
 * column's counter and shows the view's hit cell, and a miss raises the counter and shows it in
 * grey. A number therefore counts the draws since that column last hit. Plain columns are copied
 * as given.
 */
#include "core/analysis/advanced_report.h"

#include "core/analysis/report_catalogue.h"
#include "core/attributes/digit_classes.h"

#include <algorithm>

namespace pentad::analysis {

namespace {

constexpr Rgb kTooltip = 0xFFFFE1, kGrey = 0x808080, kBlack = 0x000000;

// Lays out the fixed columns and the view's own, giving 64 to any column without a width and then
// fitting those columns to their headings. The offset kAdvancedFixedColumns turns a view column
// index into a grid index.
Table prepareADGrid(const ReportView& view) {
    std::vector<Column> columns;
    columns.emplace_back(QStringLiteral("期号"), 52);
    columns.emplace_back(QStringLiteral("奖号"), 40, kTooltip);
    for (const ReportColumn& own : view.columns)
        columns.emplace_back(own.heading, own.width.value_or(64), own.background);
    // Pads every view to the same 52 columns with blank ones; 单选码号's 50 columns plus the two fixed
    // fill it exactly.
    columns.resize(kAdvancedColumns, Column({}, 64, kWhite, false));
    Table table(std::move(columns));
    for (std::size_t i = 0; i < view.columns.size(); ++i)
        if (!view.columns[i].width)
            FitColumnToHeading(table, kAdvancedFixedColumns + static_cast<int>(i));
    return table;
}

// A value missing for a thousand draws and more outgrows the width of a short heading: such a
// column is widened as if its longest text were the heading.
void widenToTexts(Table& table, int first, int count) {
    // Only ever widens: std::max keeps the current width, and a text for which widthForHeading
    // gives nothing leaves the column unchanged.
    for (int c = first; c < first + count; ++c) {
        QString longest;
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.cell(row, c).text.size() > longest.size())
                longest = table.cell(row, c).text;
        if (const auto width = widthForHeading(longest))
            table.column(c).width = std::max(table.column(c).width, *width);
    }
}

QString digitsText(const attr::Digits& d) {
    return attr::numberText(attr::numberOf(d));
}

} // namespace

// Returns nothing for an unknown code or a code whose builder is not AdvancedCells, for example a
// basic report's code.
std::optional<Table> buildAdvancedReport(const store::DrawStore& store,
                                         const store::PeriodRange& range, int code,
                                         QString* message) {
    const ReportView* view = reportView(code);
    const AdvancedCells* advanced = view ? std::get_if<AdvancedCells>(&view->builder) : nullptr;
    if (!advanced) {
        if (message)
            *message = QStringLiteral("未知的报表代码：%1").arg(code);
        return std::nullopt;
    }
    Table table = prepareADGrid(*view);
    const std::vector<store::Draw> draws =
        store.range(range.from, range.to, store::Order::OldestFirst);
    // Example: 跨度 has 12 columns with plainBefore 2, so counted is 10, firstCounted 4 and
    // firstAfter 14; 均值 has 13 with plainAfter 3, so firstCounted 2 and firstAfter 12.
    const int counted =
        static_cast<int>(view->columns.size()) - advanced->plainBefore - advanced->plainAfter;
    const int firstCounted = kAdvancedFixedColumns + advanced->plainBefore;
    const int firstAfter = firstCounted + counted;
    // Counters live across rows and so carry the omission count from draw to draw; the hit flags
    // are cleared for each row.
    std::vector<int> counters(static_cast<std::size_t>(counted), 0);
    std::vector<bool> hit(static_cast<std::size_t>(counted));
    table.resizeRows(static_cast<int>(draws.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const store::Draw& draw = draws[static_cast<std::size_t>(row)];
        table.setText(row, 0, QString::number(draw.period));
        table.setText(row, 1, digitsText(draw.digits));
        const attr::Digits* previous = nullptr;
        if (advanced->looksBack && row > 0) {
            const auto before = store.olderThan(draw.period, 1);
            previous = before.empty() ? nullptr : &before[0].digits;
        }
        AdvancedRow cells;
        advanced->cells(draw.digits, previous, cells);
        // Plain texts below plainBefore go right after the fixed columns and the rest follow the
        // counted block: 均值's three marks land in columns 12, 13 and 14.
        for (int i = 0; i < cells.plain.size(); ++i) {
            const int c = i < advanced->plainBefore ? kAdvancedFixedColumns + i
                                                    : firstAfter + i - advanced->plainBefore;
            table.cell(row, c) = Cell{cells.plain[i], {}, kBlack};
        }
        // A view that looks back still shows its plain texts here, but without an earlier draw
        // nothing is counted and the counters stay as they were.
        if (advanced->looksBack && !previous)
            continue;
        std::fill(hit.begin(), hit.end(), false);
        for (const AdvancedHit& h : cells.hits) {
            hit[static_cast<std::size_t>(h.column)] = true;
            // Resetting to zero makes the next miss in this column show 1.
            counters[static_cast<std::size_t>(h.column)] = 0;
            table.cell(row, firstCounted + h.column) = h.cell;
        }
        // Example: a column hit in one row and missed in the next two shows 1 and then 2; before
        // its first hit in the range it counts from the first row.
        for (int i = 0; i < counted; ++i)
            if (!hit[static_cast<std::size_t>(i)])
                table.cell(row, firstCounted + i) =
                    Cell{QString::number(++counters[static_cast<std::size_t>(i)]), {}, kGrey};
    }
    widenToTexts(table, firstCounted, counted);
    return table;
}

} // namespace pentad::analysis
