/*
 * Builds the basic reports. The view for the option code is looked up, and a report over ticked
 * positions must have at least two ticked. The grid holds the period, the five digits and ten
 * report columns. Rows are taken from the range newest first, one every step draws, and filled
 * from the bottom up. Each row's cell function receives the digits, the analysed digits and the
 * two draws stored before it. The consecutive and repeat texts that several reports share are
 * built here as well.
 */
#include "core/analysis/basic_report.h"

#include "core/analysis/report_catalogue.h"
#include "core/attributes/number_attributes.h"

#include <algorithm>

namespace pentad::analysis {

namespace {

constexpr Rgb kDigitColumns = 0xFFFFE1;
constexpr int kFixedColumns = 6;
constexpr int kReportColumns = 10;

// Like the advanced grid but with six fixed columns, padded to sixteen so every basic report has
// the same width.
Table prepareGrid(const ReportView& view) {
    std::vector<Column> columns;
    columns.emplace_back(QStringLiteral("期号"), 49);
    for (const char* name : {"万", "千", "百", "十", "个"})
        columns.emplace_back(QString::fromUtf8(name), 16, kDigitColumns);
    for (const ReportColumn& own : view.columns)
        columns.emplace_back(own.heading, own.width.value_or(64), own.background);
    columns.resize(kFixedColumns + kReportColumns, Column({}, 64, kWhite, false));
    Table table(std::move(columns));
    for (std::size_t i = 0; i < view.columns.size(); ++i)
        if (!view.columns[i].width)
            FitColumnToHeading(table, kFixedColumns + static_cast<int>(i));
    return table;
}

} // namespace

// Position i becomes the character '1' + i, so 万 and 十 ticked gives "14".
QString tickedPositionsText(const std::array<bool, 5>& ticked) {
    QString text;
    for (int i = 0; i < 5; ++i)
        if (ticked[static_cast<std::size_t>(i)])
            text += QChar(u'1' + i);
    return text;
}

std::optional<Table> buildBasicReport(const store::DrawStore& store,
                                      const store::PeriodRange& range, const BasicOptions& options,
                                      QString* message) {
    const ReportView* view = reportView(options.code);
    const BasicCells* basic = view ? std::get_if<BasicCells>(&view->builder) : nullptr;
    if (!basic) {
        if (message)
            *message = QStringLiteral("未知的报表代码：%1").arg(options.code);
        return std::nullopt;
    }
    const bool allPositions = view->positions == PositionRule::All;
    if (!allPositions && tickedPositionsText(options.ticked).size() < 2) {
        if (message)
            *message = QStringLiteral("至少要选择两个位进行分析。");
        return std::nullopt;
    }
    Table table = prepareGrid(*view);
    const std::vector<store::Draw> draws =
        store.range(range.from, range.to, store::Order::NewestFirst);
    // Out-of-range steps are clamped: 0 becomes 1 and 25 becomes 20.
    const int step = std::clamp(options.step, 1, 20);
    // Example: 100 draws at step 3 give 33 rows, and 32 when fewerRows is 1. Because rows is at
    // most size / step, the oldest index read, (rows - 1) * step, stays inside the vector.
    const int rows = std::max(0, static_cast<int>(draws.size()) / step - basic->fewerRows);
    table.resizeRows(rows);
    // Bottom up: the newest draw in the last row, each row above step draws older.
    for (int row = rows - 1, at = 0; row >= 0; --row, at += step) {
        const store::Draw& draw = draws[static_cast<std::size_t>(at)];
        table.setText(row, 0, QString::number(draw.period));
        for (int i = 0; i < 5; ++i)
            table.setText(row, 1 + i, QString::number(draw.digits[static_cast<std::size_t>(i)]));
        // The bareRows top rows, the oldest shown, keep only the period and digits.
        if (row < basic->bareRows)
            continue;
        BasicRow in;
        in.digits = draw.digits;
        for (int i = 0; i < 5; ++i)
            if (allPositions || options.ticked[static_cast<std::size_t>(i)])
                in.analysed.push_back(draw.digits[static_cast<std::size_t>(i)]);
        // The earlier draws come from the store, not from the sampled rows, so with step > 1
        // `before` is the draw stored just before this one rather than the row above.
        const auto earlier = store.olderThan(draw.period, 2);
        in.before = !earlier.empty() ? &earlier[0] : nullptr;
        in.before2 = earlier.size() > 1 ? &earlier[1] : nullptr;
        const QStringList cells = basic->cells(in);
        for (int i = 0; i < cells.size(); ++i)
            table.setText(row, kFixedColumns + i, cells[i]);
    }
    return table;
}

// A marked value is followed by ',' when the next value is also marked, else by '|'; the final
// separator is chopped. Marks 1,2,5,6 give "1,2|5,6|" and then "1,2|5,6".
QString consecutiveText(const std::vector<int>& digits) {
    const auto marked = attr::consecutiveMarks(digits);
    QString text;
    for (int v = 0; v < 10; ++v) {
        if (!marked[static_cast<std::size_t>(v)])
            continue;
        text += QString::number(v);
        text += v == 9 || marked[static_cast<std::size_t>(v + 1)] ? u',' : u'|';
    }
    text.chop(1);
    return text;
}

// Each value occurring at least twice is written once per occurrence. 1,1,3,3,3 gives
// "1,1|3,3,3|", and the chop drops the last bar.
QString repeatText(const std::vector<int>& digits) {
    const auto occurs = attr::occurrences(digits);
    QString text;
    for (int v = 0; v < 10; ++v) {
        if (occurs[static_cast<std::size_t>(v)] < 2)
            continue;
        QStringList copies;
        for (int i = 0; i < occurs[static_cast<std::size_t>(v)]; ++i)
            copies << QString::number(v);
        text += copies.join(QLatin1Char(',')) + QLatin1Char('|');
    }
    text.chop(1);
    return text;
}

} // namespace pentad::analysis
