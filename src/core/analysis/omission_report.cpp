/*
 * Counts how long items stay away and fills the shared nine-column omission grid.
 * buildOmissionReport finds the OmissionCells of a view code and feeds each draw's items, newest
 * first, to an OmissionCounter. It calls finish once after the last draw, then writes one grid row
 * per layout row; only item rows get figures, through fillItemRow. SortYLGrid then reorders runs
 * of item rows between title rows by a chosen column, reading keys back from the cell texts.
 */
#include "core/analysis/omission_report.h"

#include "core/analysis/report_catalogue.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>

namespace pentad::analysis {

namespace {

constexpr Rgb kRed = 0xFF0000;
// Column indexes in the grid that omissionColumns lays out.
constexpr int kItemColumn = 0;
constexpr int kCountColumn = 1;
constexpr int kTheoreticalColumn = 3;
constexpr int kDeviationColumn = 4;
constexpr int kLongestColumn = 6;
constexpr int kCurrentColumn = 8;

const char* percentFormat(int decimals) {
    // Decimals outside 0..3 are clamped to the nearest format.
    static constexpr std::array<const char*, 4> kFormats = {"%.0f%%", "%.1f%%", "%.2f%%", "%.3f%%"};
    return kFormats[static_cast<std::size_t>(std::clamp(decimals, 0, 3))];
}

void markNegative(Cell& cell) {
    // Colour is recomputed from the text, so after a sort it follows the value; a non-negative
    // value drops it.
    cell.foreground =
        cell.text.startsWith(QLatin1Char('-')) ? std::optional<Rgb>(kRed) : std::nullopt;
}

void fillItemRow(Table& table, int row, const OmissionRow& layout, const ItemStats& s, int n,
                 const OmissionCells& cells) {
    // An empty range shows every item unseen rather than dividing by zero.
    const double actual =
        n == 0 ? 0.0 : static_cast<double>(s.count) / (n * cells.groupDivisor) * 100;
    // The mean uses distinct draws, not occurrences: n = 100, 10 draws and curOmission 5 give 8.5.
    // The actual share above divides by the digits per draw, so 60 occurrences over 100 draws with
    // divisor 5 give 12%.
    const QString mean =
        s.count == 0 ? QStringLiteral("-")
                     : printfText(cells.meanDecimals == 2 ? "%.2f" : "%.1f",
                                  static_cast<double>(n - s.draws - s.curOmission) / s.draws);
    const QStringList texts = {
        QString::number(s.count),
        printfText(percentFormat(layout.actualDecimals), actual),
        layout.theoretical.text,
        printfText(percentFormat(layout.deviationDecimals), actual - layout.theoretical.percent),
        mean,
        QString::number(s.maxOmission),
        s.count == 0 ? QStringLiteral("-") : QString::number(s.prevOmission),
        QString::number(s.curOmission),
    };
    for (int c = 0; c < texts.size(); ++c)
        table.setText(row, 1 + c, texts[c]);
    markNegative(table.cell(row, kDeviationColumn));
}

// The key of a row: integer columns as numbers, the percent columns without their "%".
double sortKey(const Table& table, int row, YLSortKind kind) {
    // Strips the trailing "%" of a percent cell before parsing it.
    const auto number = [&](int column) {
        QString text = table.cell(row, column).text;
        text.chop(1);
        return text.toDouble();
    };
    switch (kind) {
    // Column 2 also sorts by count, since the share is the count scaled by a constant.
    case YLSortKind::Appearances: return table.cell(row, kCountColumn).text.toDouble();
    case YLSortKind::Theoretical: return number(kTheoreticalColumn);
    case YLSortKind::Deviation: return number(kDeviationColumn);
    case YLSortKind::CurrentOmission: return table.cell(row, kCurrentColumn).text.toDouble();
    case YLSortKind::LongestOmission: return table.cell(row, kLongestColumn).text.toDouble();
    case YLSortKind::Default: break;
    }
    // Default is filtered out by SortYLGrid before it reaches here.
    return 0;
}

void sortBlock(Table& table, int first, int end, YLSortKind kind) {
    struct Keyed {
        double key;
        std::vector<Cell> cells;
    };
    std::vector<Keyed> rows;
    for (int row = first; row < end; ++row) {
        Keyed keyed{sortKey(table, row, kind), {}};
        for (int c = 0; c < table.columnCount(); ++c)
            keyed.cells.push_back(table.cell(row, c));
        rows.push_back(std::move(keyed));
    }
    // Sorts in descending order. The sort is stable, so equal keys keep the layout order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    for (int row = first; row < end; ++row) {
        const Keyed& from = rows[static_cast<std::size_t>(row - first)];
        for (int c = 0; c < table.columnCount(); ++c) {
            Cell& cell = table.cell(row, c);
            // The row's background stays in place while its contents move, so banding is kept.
            const std::optional<Rgb> background = cell.background;
            cell = from.cells[static_cast<std::size_t>(c)];
            cell.background = background;
        }
        markNegative(table.cell(row, kDeviationColumn));
    }
}

} // namespace

void OmissionCounter::count(int item, int n) {
    ItemStats& s = stats_[static_cast<std::size_t>(item)];
    ++s.count;
    // The gap is measured from the item's previous recorded draw. A repeat within the same draw
    // gives −1 and cannot raise the maximum.
    const int gap = n - s.last - 1;
    if (s.count > 1 && gap > s.maxOmission)
        s.maxOmission = gap;
    // draws counts distinct draws, because one draw can yield an item more than once with the same
    // n. Its second distinct draw fixes the gap between the newest two appearances.
    if (s.last != n && ++s.draws == 2)
        s.prevOmission = gap;
    s.last = n;
    // The first call fixes the current omission, which counts the draws newer than the latest
    // appearance.
    if (s.count == 1)
        s.curOmission = gap;
}

// Fills in the end gaps. An unseen item's current omission becomes drawCount. A single-draw item's
// previous omission counts the draws older than it; seen only at 30 of 100, it becomes 70. The
// trailing older gap also counts toward the maximum.
void OmissionCounter::finish(int drawCount) {
    for (ItemStats& s : stats_) {
        if (s.count == 0)
            s.curOmission = drawCount;
        if (s.draws == 1)
            s.prevOmission = drawCount - s.last;
        s.maxOmission = std::max({s.maxOmission, s.prevOmission, drawCount - s.last});
    }
}

QString printfText(const char* format, double value) {
    char text[64];
    // Output longer than 63 characters is cut off.
    std::snprintf(text, sizeof text, format, value);
    return QString::fromLatin1(text);
}

// Columns 5 and 7 and any other column have no sort.
std::optional<YLSortKind> sortKindOfColumn(int column) {
    switch (column) {
    case 0: return YLSortKind::Default;
    case 1:
    case 2: return YLSortKind::Appearances;
    case 3: return YLSortKind::Theoretical;
    case 4: return YLSortKind::Deviation;
    case 6: return YLSortKind::LongestOmission;
    case 8: return YLSortKind::CurrentOmission;
    default: return std::nullopt;
    }
}

std::vector<Column> omissionColumns(const QString& heading) {
    std::vector<Column> columns{Column(heading, 100)};
    for (const char* name : {"出现次数", "出现概率", "理论概率", "概率偏差", "平均遗漏", "最大遗漏",
                             "上次遗漏", "本期遗漏"})
        columns.emplace_back(QString::fromUtf8(name), 64);
    return columns;
}

// Returns nothing when the code has no view or the view is not an omission view.
std::optional<Table> buildOmissionReport(std::span<const store::Draw> newestFirst, int code,
                                         YLSortKind sort) {
    const ReportView* view = reportView(code);
    const OmissionCells* cells = view ? std::get_if<OmissionCells>(&view->builder) : nullptr;
    if (!cells)
        return std::nullopt;
    const int n = static_cast<int>(newestFirst.size());
    OmissionCounter counter(cells->itemSpace);
    // The view's items function must write at most kMaxItemsPerDraw entries per draw into this
    // buffer.
    std::array<int, kMaxItemsPerDraw> items{};
    for (int at = 0; at < n; ++at) {
        const int found =
            cells->items(newestFirst[static_cast<std::size_t>(at)].digits, items.data());
        for (int i = 0; i < found; ++i)
            counter.count(items[static_cast<std::size_t>(i)], at + 1);
    }
    counter.finish(n);

    Table table(omissionColumns(cells->heading));
    const std::vector<OmissionRow> layout = cells->rows();
    table.resizeRows(static_cast<int>(layout.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const OmissionRow& r = layout[static_cast<std::size_t>(row)];
        table.setText(row, kItemColumn, r.label);
        if (r.background)
            for (int c = 0; c < table.columnCount(); ++c)
                table.cell(row, c).background = r.background;
        if (r.isItem())
            fillItemRow(table, row, r, counter[r.item], n, *cells);
    }
    // Sorting runs after filling because sortKey reads the cell texts.
    SortYLGrid(table, sort);
    return table;
}

void SortYLGrid(Table& table, YLSortKind kind) {
    if (kind == YLSortKind::Default)
        return;
    // Item rows carry a count; title and blank rows do not and bound the blocks.
    const auto isItem = [&](int row) { return !table.cell(row, kCountColumn).text.isEmpty(); };
    // Each run of consecutive item rows is sorted on its own, so title rows stay where they are.
    for (int row = 0; row < table.rowCount();) {
        if (!isItem(row)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < table.rowCount() && isItem(row))
            ++row;
        sortBlock(table, first, row, kind);
    }
}

} // namespace pentad::analysis
