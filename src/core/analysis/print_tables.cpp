/*
 * Lays out tables for printing: a copy of a run of rows under the same columns, a numbered list of
 * bets, and bets placed five to a row. The grouped layout has one labelled row per group of five,
 * then a blank row, then a totals row.
 */
#include "core/analysis/print_tables.h"

#include "core/attributes/digit_classes.h"

#include <algorithm>

namespace pentad::analysis {

namespace {

constexpr int kBetsPerRow = 5;

// The blanks keep the labels of up to three digits aligned.
QString groupLabel(int group) {
    // For example, group 7 gives "第  7 组" and group 42 gives "第 42 组".
    const QString gap = group < 10    ? QStringLiteral("  ")
                        : group < 100 ? QStringLiteral(" ")
                                      : QString();
    return QStringLiteral("第") + gap + QString::number(group) + QStringLiteral(" 组");
}

} // namespace

Table rowsOf(const Table& table, int first, int count) {
    std::vector<Column> columns;
    for (int c = 0; c < table.columnCount(); ++c)
        columns.push_back(table.column(c));
    Table slice(std::move(columns));
    // `first` is clamped to 0 and the end to the row count. A negative `count` or a `first` past
    // the end gives the columns with no rows.
    const int end = std::min(table.rowCount(), first + count);
    for (int row = std::max(first, 0); row < end; ++row) {
        const int copy = slice.addRow();
        for (int c = 0; c < table.columnCount(); ++c)
            slice.cell(copy, c) = table.cell(row, c);
    }
    return slice;
}

Table betList(const std::vector<int>& bets) {
    Table table({{QStringLiteral("序号")}, {QStringLiteral("号码")}});
    table.resizeRows(static_cast<int>(bets.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        // Serial numbers start at 1.
        table.setText(row, 0, QString::number(row + 1));
        table.setText(row, 1, attr::numberText(bets[static_cast<std::size_t>(row)]));
    }
    return table;
}

Table groupedBets(const std::vector<int>& bets, const QString& betCount, const QString& cost) {
    std::vector<Column> columns{{QString(), 60}};
    for (int c = 0; c < kBetsPerRow; ++c)
        columns.emplace_back(QStringLiteral("号码"));
    Table table(std::move(columns));
    // Rounds up, so 12 bets make 3 groups and the last group leaves two cells empty.
    const int groups = static_cast<int>((bets.size() + kBetsPerRow - 1) / kBetsPerRow);
    table.resizeRows(groups + 2);
    for (int group = 0; group < groups; ++group)
        table.setText(group, 0, groupLabel(group + 1));
    for (std::size_t k = 0; k < bets.size(); ++k)
        table.setText(static_cast<int>(k / kBetsPerRow), static_cast<int>(k % kBetsPerRow) + 1,
                      attr::numberText(bets[k]));
    // The row after the groups stays blank. The totals fill columns 3..5 of the row below it.
    const int totals = groups + 1;
    table.setText(totals, 3, QStringLiteral("共计："));
    table.setText(totals, 4, betCount + QStringLiteral("注"));
    table.setText(totals, 5, cost + QStringLiteral("元"));
    return table;
}

} // namespace pentad::analysis
