/*
 * Answers the history query in two stages. matchingNumbers turns the conditions into a pass or
 * fail flag for every number from 00000 to 99999. Each condition is parsed into QueryEntry terms
 * and allowed values, then combined by intersection or union. tabulateQuery then walks the range's
 * draws oldest first and looks each draw up in that flag table. It writes one row per matching
 * draw and builds the summary lines. queryHistory supplies the range and the draw stored just
 * before it.
 */
#include "core/analysis/history_query.h"

#include "core/attributes/digit_classes.h"
#include "core/attributes/number_attributes.h"
#include "core/store/draw_store.h"
#include "core/store/period_range.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace pentad::analysis {

namespace {

// Every five-digit number, which is also the size of the flag table.
constexpr int kNumbers = 100000;
// Five nines sum to 45, the largest value any quantity reaches, so it bounds the allowed set.
constexpr int kLargestQuantity = 45;
constexpr Rgb kPaleYellow = 0xFFFFE1;

// One entry of a condition: what each position and digit adds to the quantity (zero for a
// position the entry does not list) and the values it allows.
struct QueryEntry {
    // Rows of positions the entry does not list stay zero, so those positions add nothing to the
    // value.
    std::array<std::array<int, 10>, 5> terms{}; // by ordinal (0 = 万), then digit
    std::bitset<kLargestQuantity + 1> allowed;
};

int termOf(QueryQuantity quantity, int digit) {
    switch (quantity) {
    case QueryQuantity::Sum:
    case QueryQuantity::Tail: return digit;
    case QueryQuantity::OddCount: return digit % 2;
    case QueryQuantity::BigCount: return digit >= 5 ? 1 : 0;
    }
    return 0;
}

// An entry's text: position digits, "|", values. Position digits outside 1..5 name no
// position; a value is allowed only when written as the quantity is (no leading zeros).
QueryEntry entryOf(QueryQuantity quantity, const QString& text) {
    QueryEntry entry;
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    const QString positions = bar < 0 ? QString() : text.left(bar);
    for (QChar c : positions) {
        const int code = c.digitValue(); // 5 = 万 .. 1 = 个
        if (code < 1 || code > 5)
            continue;
        // Code 5 fills row 0 (万) and code 1 fills row 4 (个). A repeated code refills the same row
        // rather than counting twice. For "531|3,4", rows 0, 2 and 4 are filled and the values 3
        // and 4 are allowed.
        auto& row = entry.terms[static_cast<std::size_t>(5 - code)];
        for (int digit = 0; digit < 10; ++digit)
            row[static_cast<std::size_t>(digit)] = termOf(quantity, digit);
    }
    if (bar < 0)
        return entry; // no values: holds for no number
    for (const QString& value : text.mid(bar + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const int v = value.toInt(&ok);
        // Rejects texts such as "03" or " 3" and values above 45; the other values of the entry
        // still count.
        if (ok && v >= 0 && v <= kLargestQuantity && QString::number(v) == value)
            entry.allowed.set(static_cast<std::size_t>(v));
    }
    return entry;
}

std::vector<QueryEntry> entriesOf(const QueryCondition& condition) {
    std::vector<QueryEntry> entries;
    QStringList texts = condition.text.split(QLatin1Char(';'));
    // split always returns at least one string. An empty text therefore becomes no entries, which
    // holds for every number.
    if (texts.last().isEmpty())
        texts.removeLast(); // the text ends with ";": nothing follows the last entry
    for (const QString& text : texts)
        entries.push_back(entryOf(condition.quantity, text));
    return entries;
}

bool holds(const QueryEntry& entry, QueryQuantity quantity, const attr::Digits& digits) {
    int value = 0;
    for (std::size_t p = 0; p < 5; ++p)
        value += entry.terms[p][digits[p]];
    // For Tail over 万 and 千 with digits 7 and 8, the sum 15 becomes 5, so an allowed value of 10
    // or more never matches.
    if (quantity == QueryQuantity::Tail)
        value %= 10;
    return entry.allowed.test(static_cast<std::size_t>(value));
}

QString joinedDigits(const store::Draw& draw) {
    return attr::numberText(draw.number());
}

QString sumFeature(const store::Draw& draw) {
    // The sum is zero-padded to two digits, so 7 shows as "和:07".
    return QStringLiteral("和:%1   ").arg(attr::digitSum(draw.digits), 2, 10, QLatin1Char('0'));
}

QString percent(double value, int decimals) {
    return QString::number(value, 'f', decimals) + QLatin1Char('%');
}

} // namespace

std::vector<Column> queryColumns() {
    return {{QStringLiteral("期号"), 52},     {QStringLiteral("奖号"), 37, kPaleYellow},
            {QStringLiteral("遗漏"), 36},     {QStringLiteral("上期奖号"), 54},
            {QStringLiteral("下期奖号"), 54}, {QStringLiteral("下期特征"), 384}};
}

// Conditions are combined as All (start at 1 and AND each result) or Any (start at 0 and OR). Each
// condition tests all 100000 numbers against all of its entries.
std::vector<std::uint8_t> matchingNumbers(const HistoryQuery& query) {
    std::vector<std::uint8_t> matches(kNumbers, 0);
    if (query.conditions.empty())
        return matches;
    const bool all = query.relation == QueryRelation::All;
    std::fill(matches.begin(), matches.end(), all ? 1 : 0);
    std::vector<std::uint8_t> satisfied(kNumbers);
    for (const QueryCondition& condition : query.conditions) {
        const std::vector<QueryEntry> entries = entriesOf(condition);
        for (int n = 0; n < kNumbers; ++n) {
            const attr::Digits digits = attr::digitsOf(n);
            bool ok = true;
            // The loop stops at the first failing entry. With no entries, ok stays true.
            for (const QueryEntry& entry : entries)
                if (!(ok = holds(entry, condition.quantity, digits)))
                    break;
            auto& match = matches[static_cast<std::size_t>(n)];
            match = all ? (match && ok) : (match || ok);
        }
    }
    return matches;
}

QueryResult tabulateQuery(const std::vector<std::uint8_t>& matches,
                          std::span<const store::Draw> rangeOldestFirst,
                          std::optional<store::Draw> before) {
    QueryResult result{Table(queryColumns()), {}};
    Table& table = result.table;
    const int drawCount = static_cast<int>(rangeOldestFirst.size());
    int lastMatch = 0; // index from 1 of the last matching draw, 0 before the first
    int longest = 0;
    int matched = 0;
    for (int t = 1; t <= drawCount; ++t) {
        const store::Draw& draw = rangeOldestFirst[static_cast<std::size_t>(t - 1)];
        if (!matches[static_cast<std::size_t>(draw.number())]) {
            // A non-matching draw still becomes the previous draw, so column 3 always shows the
            // draw right before the match.
            before = draw;
            continue;
        }
        const int row = table.addRow();
        // Counts the draws since the previous match. For the first match it counts the draws
        // before it in the range. Matches at t = 3 and t = 7 give 2, then 3.
        const int omission = t - lastMatch - 1;
        table.setText(row, 0, QString::number(draw.period));
        table.setText(row, 1, joinedDigits(draw));
        table.setText(row, 2, QString::number(omission));
        if (before)
            table.setText(row, 3, joinedDigits(*before));
        // The range's last draw has no following draw, so columns 4 and 5 stay empty.
        if (t < drawCount) {
            const store::Draw& next = rangeOldestFirst[static_cast<std::size_t>(t)];
            table.setText(row, 4, joinedDigits(next));
            table.setText(row, 5, sumFeature(next));
        }
        longest = std::max(longest, omission);
        lastMatch = t;
        ++matched;
        before = draw;
    }

    const auto numbers = std::count(matches.begin(), matches.end(), std::uint8_t{1});
    // numbers / 100000 × 100 equals numbers / 1000, so 4500 matching numbers give 4.5%.
    const double theoretical = static_cast<double>(numbers) / 1000.0;
    // An empty range has no share of its own; it reads as 0.
    const double actual = drawCount > 0 ? matched * 100.0 / drawCount : 0.0;
    QStringList& lines = result.summary;
    lines << QStringLiteral("满足条件的奖号：") << QStringLiteral("%1个").arg(numbers)
          << QStringLiteral("理论概率：") + percent(theoretical, 1) << QString()
          << QStringLiteral("开奖%1期").arg(drawCount)
          << QStringLiteral("该类出现%1期").arg(matched)
          << QStringLiteral("出现概率：") + percent(actual, 2)
          << QStringLiteral("偏差：") + percent(actual - theoretical, 2) << QString();
    // The longest omission covers only gaps that ended in a match; the open gap after the last
    // match is shown as the current omission.
    if (matched > 0)
        lines << QStringLiteral("最大遗漏：%1").arg(longest);
    // With no match at all, the current omission is the whole range.
    lines << QStringLiteral("目前遗漏：%1").arg(drawCount - lastMatch);
    return result;
}

QueryResult queryHistory(const store::DrawStore& store, const store::PeriodRange& range,
                         const HistoryQuery& query) {
    const std::vector<store::Draw> draws =
        store.range(range.from, range.to, store::Order::OldestFirst);
    std::optional<store::Draw> before;
    if (!draws.empty()) {
        // This is the one stored draw older than the range's first. If there is none, the first
        // row's column 3 stays empty.
        const auto older = store.olderThan(draws.front().period, 1);
        if (!older.empty())
            before = older.front();
    }
    return tabulateQuery(matchingNumbers(query), draws, before);
}

} // namespace pentad::analysis
