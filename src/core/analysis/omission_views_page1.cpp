/*
 * Defines the sixteen omission views of page 1. Each view pairs an item function with a row
 * builder. The item function writes into `out` the item numbers a draw holds and returns how many
 * it wrote. The row builder must number its rows with those same items. The number after each
 * heading matches the range of item numbers, for example 5 × 10 = 50 for 单选单码 and 3⁵ = 243 for
 * 单选012路.
 */
#include "core/analysis/omission_rows.h"

#include "core/attributes/count_tables.h"
#include "core/attributes/group_forms.h"
#include "core/attributes/share_unit.h"

// The omission views of page 1: single and group codes, sums, 合值, class patterns and
// counts, routes and the AC value.
namespace pentad::analysis {

namespace {

using namespace omission;
using attr::Digits;

// Extra block tints used by the grouped views of this page.
constexpr Rgb kGreyTint = 0xF2F2F2, kLightGrey = 0xF8F8F8, kLavender = 0xF7F7FF;

// Zero-pads to `width` digits, for example 7 with width 2 gives "07".
QString padded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// 单选单码: block b holds the digit of position b.
int singleDigits(const Digits& d, int* out) {
    // `out` must hold five entries. Item i·10 + digit means a 3 in 千 is item 13.
    for (int i = 0; i < 5; ++i)
        out[i] = i * 10 + d[static_cast<std::size_t>(i)];
    return 5;
}
std::vector<OmissionRow> singleDigitRows() {
    static const char* const kTitles[] = {"万 位", "千 位", "百 位", "十 位", "个 位"};
    static const Rgb kColours[] = {kRedTint, kGreenTint, kBlueTint, kYellowTint, kGreyTint};
    // Fifty rows, each digit of each position at 10%.
    return positionBlocks(kTitles, kColours, 10, [](int v, int item) {
        return itemRow(QString::number(v), item, literal("10.00%"), 2);
    });
}

// 单选二码: block b holds the pair of positions b and b + 1.
int adjacentPairs(const Digits& d, int* out) {
    // The pair code of positions i and i + 1 is offset by i·100, giving 400 items.
    for (int i = 0; i < 4; ++i)
        out[i] = i * 100 + attr::twoCode(d, i);
    return 4;
}
std::vector<OmissionRow> adjacentPairRows() {
    static const char* const kTitles[] = {"万 - 千", "千 - 百", "百 - 十", "十 - 个"};
    static const Rgb kColours[] = {kLightGrey, kGreenTint, kBlueTint, kRedTint};
    return positionBlocks(kTitles, kColours, 100, [](int v, int item) {
        return itemRow(padded(v, 2), item, literal("1.00%"), 2);
    });
}

int everyDigit(const Digits& d, int* out) {
    // A digit that repeats in the draw is written once per occurrence. The counter adds a repeat
    // to the appearance count but not to the draws holding the item.
    std::copy(d.begin(), d.end(), out);
    return 5;
}
std::vector<OmissionRow> digitRows() {
    std::vector<OmissionRow> rows;
    for (int v = 0; v < 10; ++v)
        rows.push_back(itemRow(QString::number(v), v, literal("10.00%"), 2));
    return rows;
}

int groupPairs(const Digits& d, int* out) {
    // Ten codes are written, one per pair of the five positions.
    const auto codes = attr::groupTwoCodes(d);
    std::copy(codes.begin(), codes.end(), out);
    return 10;
}
// Keeps only the 55 codes whose tens digit is not above the units digit. A double such as 33
// arises from one ordered pair (1%), while 37 arises from two (2%).
std::vector<OmissionRow> groupPairRows() {
    std::vector<OmissionRow> rows;
    for (int v = 0; v < 100; ++v)
        if (v / 10 <= v % 10)
            rows.push_back(
                itemRow(padded(v, 2), v, literal(v / 10 == v % 10 ? "1.00%" : "2.00%"), 2));
    return rows;
}

// Ten triples, one per choice of three positions, each passed through `SortTriple`.
int groupTriples(const Digits& d, int* out) {
    int n = 0;
    for (std::size_t i = 0; i < 5; ++i)
        for (std::size_t j = i + 1; j < 5; ++j)
            for (std::size_t k = j + 1; k < 5; ++k)
                out[n++] = attr::SortTriple(d[i] * 100 + d[j] * 10 + d[k]);
    return n;
}
// Keeps the 220 codes with a ≤ b ≤ c. The probability is the number of orderings out of 1000: 1
// for a triple, 3 when two digits match (112 gives 0.300%), and 6 for distinct digits.
std::vector<OmissionRow> groupTripleRows() {
    std::vector<OmissionRow> rows;
    for (int v = 0; v < 1000; ++v) {
        const int a = v / 100, b = v / 10 % 10, c = v % 10;
        if (a > b || b > c)
            continue;
        const char* p = a == c ? "0.100%" : (a == b || b == c) ? "0.300%" : "0.600%";
        rows.push_back(itemRow(padded(v, 3), v, literal(p), 3, 3));
    }
    return rows;
}

// 和值相关: sums 0..45, then 46 for an even and 47 for an odd sum.
int sumItems(const Digits& d, int* out) {
    out[0] = attr::digitSum(d);
    out[1] = 46 + attr::sumParity(d);
    return 2;
}
std::vector<OmissionRow> sumRows() {
    const auto counts = attr::countTable(attr::Counted::Sum);
    // Single-digit sums get a space after 和值 so labels line up. The sums block is followed by a
    // blank row, and the parity block is not.
    Block sums{str("和值"), {}, kWhite, true};
    for (int v = 0; v <= 45; ++v)
        sums.items.push_back(itemRow((v < 10 ? str("和值 ") : str("和值")) + QString::number(v), v,
                                     ofCount(counts[static_cast<std::size_t>(v)], "%.2f%%")));
    Block parity{str("和值奇偶"),
                 {itemRow(str("和值偶数"), 46, literal("50.00%"), 2),
                  itemRow(str("和值奇数"), 47, literal("50.00%"), 2)},
                 kTooltip};
    return grouped({sums, parity});
}

// 合值相关: 合值 0..9, then 10/11 even/odd and 12/13 small/big.
int tailItems(const Digits& d, int* out) {
    // For example, 合值 7 gives items 7, 11 (odd), and 13 (big, since 7 ≥ 5).
    const int tail = attr::sumTail(d);
    out[0] = tail;
    out[1] = 10 + tail % 2;
    out[2] = 12 + (tail >= 5 ? 1 : 0);
    return 3;
}
std::vector<OmissionRow> tailRows() {
    Block tails{str("合值"), {}, kWhite, true};
    for (int v = 0; v < 10; ++v)
        tails.items.push_back(itemRow(str("合值 ") + QString::number(v), v, literal("10.00%"), 2));
    const auto halves = [](const char* first, const char* second, int item) {
        return std::vector<OmissionRow>{itemRow(str(first), item, literal("50.00%"), 2),
                                        itemRow(str(second), item + 1, literal("50.00%"), 2)};
    };
    // All three blocks end with a blank row.
    return grouped({tails,
                    {str("合值奇偶"), halves("合值偶数", "合值奇数", 10), kTooltip, true},
                    {str("合值大小"), halves("合值小数", "合值大数", 12), kLavender, true}});
}

// One item per draw, 0..31, from the class bits of 万..个.
template <bool (*InClass)(int)> int classPattern(const Digits& d, int* out) {
    out[0] = patternIndex(d, InClass);
    return 1;
}
// One item per draw: how many digits are in the class, 0..5.
template <bool (*InClass)(int)> int classCount(const Digits& d, int* out) {
    out[0] = attr::countWhere(d, InClass);
    return 1;
}
// Counts every digit that `isPrime` rejects as 合.
constexpr bool isComposite(int digit) {
    return !attr::isPrime(digit);
}
// k digits of a class holding half the digits: (5 − k) + other + k + class.
std::vector<OmissionRow> classCountRows(const char* other, const char* inClass) {
    const char* p[] = {"3.125%", "15.625%", "31.250%", "31.250%", "15.625%", "3.125%"};
    std::vector<OmissionRow> rows;
    for (int k = 0; k <= 5; ++k)
        rows.push_back(
            itemRow(QString::number(5 - k) + str(other) + QString::number(k) + str(inClass), k,
                    literal(p[k]), 2));
    return rows;
}

// 组选012路: a digits of route 0 and b of route 1 as item a·6 + b, rows a then b ascending.
int routeCounts(const Digits& d, int* out) {
    // Items range up to 5·6 = 30, inside the 36 the view declares.
    out[0] = attr::routeCount(d, 0) * 6 + attr::routeCount(d, 1);
    return 1;
}
// Gives 21 rows. The group code a·100 + b·10 + c carries the count c = 5 − a − b of route 2, which
// is both the key to the count table and the source of the label.
std::vector<OmissionRow> routeCountRows() {
    const auto counts = attr::countTable(attr::Counted::RouteGroup);
    std::vector<OmissionRow> rows;
    for (int a = 0; a <= 5; ++a)
        for (int b = 0; a + b <= 5; ++b)
            rows.push_back(
                itemRow(attr::routeGroupText(a * 100 + b * 10 + 5 - a - b), a * 6 + b,
                        ofCount(counts[static_cast<std::size_t>(a * 100 + b * 10 + 5 - a - b)])));
    return rows;
}

// 单选012路: the routes of 万..个 as base-3 digits.
int routePattern(const Digits& d, int* out) {
    // Gives 0..242, with 万 as the highest base-3 digit.
    int index = 0;
    for (int x : d)
        index = index * 3 + attr::route(x);
    out[0] = index;
    return 1;
}
std::vector<OmissionRow> routePatternRows() {
    // Route 0 has four digits and routes 1 and 2 have three each. The loop reads 个 first and
    // prepends, so the label reads 万:千:百:十:个. For example, all route 0 gives 4⁵ = 1024 numbers,
    // which is 1.024%.
    constexpr int kDigitsOfRoute[] = {4, 3, 3};
    std::vector<OmissionRow> rows;
    for (int index = 0; index < 243; ++index) {
        QStringList routes;
        int numbers = 1;
        for (int at = 4, rest = index; at >= 0; --at, rest /= 3) {
            routes.prepend(QString::number(rest % 3));
            numbers *= kDigitsOfRoute[rest % 3];
        }
        rows.push_back(itemRow(routes.join(QLatin1Char(':')), index, ofCount(numbers)));
    }
    return rows;
}

int acItems(const Digits& d, int* out) {
    out[0] = attr::acValue(d);
    return 1;
}
std::vector<OmissionRow> acRows() {
    // Impossible AC values are left out, and each remaining label gets the prefix "AC:".
    std::vector<OmissionRow> rows = countRows(attr::countTable(attr::Counted::AcValue), true);
    for (OmissionRow& row : rows)
        row.label.prepend(QStringLiteral("AC:"));
    return rows;
}

} // namespace

// clang-format off
std::vector<ReportView> omissionViewsPage1() {
    return {
        omissionView(68, "rdoYLD1", "单选单码", 1, {str("单选单码"), 50, singleDigits, singleDigitRows}),
        omissionView(69, "rdoYLD2", "单选二码", 1, {str("单选二码"), 400, adjacentPairs, adjacentPairRows}),
        omissionView(70, "rdoYLZ1", "组选单码", 1, {str("组选单码"), 10, everyDigit, digitRows, 5, 2}),
        omissionView(71, "rdoYLZ2", "组选二码", 1, {str("组选二码"), 100, groupPairs, groupPairRows, 10}),
        omissionView(72, "rdoYLZ3", "组选三码", 1, {str("组选三码"), 1000, groupTriples, groupTripleRows, 10}),
        omissionView(73, "rdoYLSum", "和值相关", 1, {QString(), 48, sumItems, sumRows}),
        omissionView(74, "rdoYLHeWei", "合值相关", 1, {QString(), 14, tailItems, tailRows}),
        omissionView(75, "rdoYLDJO", "单选奇偶", 1, {str("单选奇偶"), 32, classPattern<attr::isOdd>,
                                                       [] { return patternRows(u'偶', u'奇', 3); }}),
        omissionView(76, "rdoYLJiOu", "组选奇偶", 1, {str("组选奇偶"), 6, classCount<attr::isOdd>,
                                                        [] { return classCountRows("偶", "奇"); }}),
        omissionView(77, "rdoYLDDX", "单选大小", 1, {str("单选大小"), 32, classPattern<attr::isBig>,
                                                       [] { return patternRows(u'小', u'大', 2); }}),
        omissionView(78, "rdoYLDaXiao", "组选大小", 1, {str("组选大小"), 6, classCount<attr::isBig>,
                                                          [] { return classCountRows("小", "大"); }}),
        omissionView(79, "rdoYLZ012", "组选012路", 1, {str("组选012路"), 36, routeCounts, routeCountRows}),
        omissionView(80, "rdoYLD012", "单选012路", 1, {str("单选012路"), 243, routePattern, routePatternRows}),
        omissionView(83, "rdoYLDZH", "单选质合", 1, {str("单选质合"), 32, classPattern<isComposite>,
                                                       [] { return patternRows(u'◆', u'合', 2); }}),
        omissionView(84, "rdoYLZhiHe", "组选质合", 1, {str("组选质合"), 6, classCount<isComposite>,
                                                         [] { return classCountRows("质", "合"); }}),
        omissionView(85, "rdoYLAC", "AC值", 1, {str("AC值"), 10, acItems, acRows}),
    };
}
// clang-format on

} // namespace pentad::analysis
