/*
 * Defines the 27 omission views of pages 2 and 3. Most views take one value per draw from a
 * counted attribute, with rows built from that attribute's count table, so value, item number and
 * label coincide. The digit sets, pair sums and distances, extreme positions and three-way sizes
 * compute their items here. Each builder numbers its rows to match.
 */
#include "core/analysis/omission_rows.h"

#include "core/attributes/count_tables.h"
#include "core/attributes/group_forms.h"
#include "core/attributes/share_unit.h"

#include <cstdlib>

// The omission views of pages 2 and 3: class and remainder sums, digit sets, weighted sums,
// span, consecutive digits, adjacent pairs, mean, extremes and the three-way sizes.
namespace pentad::analysis {

namespace {

using namespace omission;
using attr::ClassSum;
using attr::Counted;
using attr::Digits;

// A view with one item per draw: its value of a counted attribute.
template <Counted A> int counted(const Digits& d, int* out) {
    // The attribute's value is itself the item number.
    out[0] = attr::countedValue(A, d);
    return 1;
}
template <Counted A, bool LeaveOut = false> std::vector<OmissionRow> countedRows() {
    // With `LeaveOut`, values no number can take are dropped, and the remaining item numbers stay
    // equal to their values.
    return countRows(attr::countTable(A), LeaveOut);
}

constexpr bool isSmall(int digit) {
    return !attr::isBig(digit);
}
constexpr bool isEven(int digit) {
    return !attr::isOdd(digit);
}
template <bool (*InClass)(int)> int classSum(const Digits& d, int* out) {
    // Sum of the digits in the class. The row builder counts the same sums over five positions and
    // leaves out impossible ones.
    out[0] = attr::sumWhere(d, InClass);
    return 1;
}
template <ClassSum F> std::vector<OmissionRow> classSumRows() {
    return countRows(attr::classSumCounts(F, 5), true);
}

// The k-digit sets in lexicographic order, as digit masks.
const std::vector<attr::DigitMask>& digitSets(int k) {
    // Built once, on first call. Only sizes 6..9 are filled, so any other k gets an empty list.
    // Ranks start at 1 in `KthCombination`, and this list's positions start at 0.
    static const auto sets = [] {
        std::array<std::vector<attr::DigitMask>, 11> all;
        for (int size = 6; size <= 9; ++size)
            for (int rank = 1; rank <= attr::Binomial(10, size); ++rank)
                all[static_cast<std::size_t>(size)].push_back(
                    attr::digitMaskOf(attr::KthCombination(10, size, rank)));
        return all;
    }();
    return sets[static_cast<std::size_t>(k)];
}
// Every k-digit set holding all digits of the draw.
template <int K> int digitSetItems(const Digits& d, int* out) {
    // A set holds the draw when no drawn digit lies outside it. The item is the set's place from
    // 0, which matches the rows' rank − 1. For example, a draw with digits {1, 2, 3} is held by
    // C(7, 3) = 35 six-digit sets. `out` needs room for up to C(9, K − 1) entries, which is
    // reached when all five digits are equal.
    attr::DigitMask drawn = 0;
    for (int x : d)
        drawn = static_cast<attr::DigitMask>(drawn | (1u << x));
    int n = 0;
    int rank = 0;
    for (attr::DigitMask set : digitSets(K)) {
        if ((drawn & ~set) == 0)
            out[n++] = rank;
        ++rank;
    }
    return n;
}
// The chance that all five digits fall in one given K-digit set is (K/10)⁵, for example 0.6⁵ gives
// 7.776% for K = 6.
template <int K> std::vector<OmissionRow> digitSetRows(const char* p) {
    std::vector<OmissionRow> rows;
    for (int rank = 1; rank <= attr::Binomial(10, K); ++rank)
        rows.push_back(itemRow(attr::KthCombination(10, K, rank), rank - 1, literal(p)));
    return rows;
}

// 位和 / 位差: block b holds the pair of positions b and b + 1; the other three positions are
// free, so a value held by c digit pairs is held by c·1000 numbers.
int pairSums(const Digits& d, int* out) {
    // Sums 0..18 are offset by i·19, giving 76 items.
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = static_cast<int>(i) * 19 + d[i] + d[i + 1];
    return 4;
}
int pairDistances(const Digits& d, int* out) {
    // Distances 0..9 are offset by i·10, giving 40 items.
    for (int i = 0; i < 4; ++i)
        out[i] = i * 10 + attr::adjacentDistance(d, i);
    return 4;
}
const Rgb kPairColours[] = {kRedTint, kGreenTint, kBlueTint, kYellowTint};
std::vector<OmissionRow> pairSumRows() {
    static const char* const kTitles[] = {"万+千", "千+百", "百+十", "十+个"};
    return positionBlocks(kTitles, kPairColours, 19, [](int sum, int item) {
        // 10 − |s − 9| digit pairs have sum s. Sum 9 has 10 pairs, which is 10,000 numbers or 10%,
        // and sum 0 has 1 pair, which is 1%.
        return itemRow(QString::number(sum), item, ofCount((10 - std::abs(sum - 9)) * 1000));
    });
}
std::vector<OmissionRow> pairDistanceRows() {
    static const char* const kTitles[] = {"万-千", "千-百", "百-十", "十-个"};
    return positionBlocks(kTitles, kPairColours, 10, [](int distance, int item) {
        // Distance 0 has 10 pairs and distance d > 0 has 2(10 − d), so distance 1 gives 18%. The
        // pairs total 10 + 90 = 100.
        const int pairs = distance == 0 ? 10 : 2 * (10 - distance);
        return itemRow(QString::number(distance), item, ofCount(pairs * 1000));
    });
}

// 最大位 / 最小位: every position holding the largest / smallest digit.
template <int (*Positions)(const Digits&)> int positionItems(const Digits& d, int* out) {
    // Bit i of the mask is position i. A tie writes every tied position, up to five items.
    const int bits = Positions(d);
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if ((bits >> i) & 1)
            out[n++] = i;
    return n;
}
std::vector<OmissionRow> positionRows() {
    std::vector<OmissionRow> rows;
    const char* names[] = {"万", "千", "百", "十", "个"};
    // The same five rows, with a fixed probability, serve both 最大位 and 最小位.
    for (int i = 0; i < 5; ++i)
        rows.push_back(itemRow(str(names[i]), i, {25.333, QStringLiteral("25.333%")}));
    return rows;
}

// 组选大中小: a small and b middle digits as item a·6 + b, rows in the order of 组选012路.
int size3Counts(const Digits& d, int* out) {
    // Items range up to 30, inside the 36 the view declares.
    out[0] = attr::size3Count(d, attr::kSmall3) * 6 + attr::size3Count(d, attr::kMiddle3);
    return 1;
}
std::vector<OmissionRow> size3CountRows() {
    const auto counts = attr::countTable(Counted::Size3Group);
    std::vector<OmissionRow> rows;
    for (int a = 0; a <= 5; ++a) {
        for (int b = 0; a + b <= 5; ++b) {
            // The rest, 5 − a − b, is the number of big digits, so the code keys both the count
            // table and the label.
            const int group = a * 100 + b * 10 + 5 - a - b;
            rows.push_back(itemRow(attr::size3GroupText(group), a * 6 + b,
                                   ofCount(counts[static_cast<std::size_t>(group)])));
        }
    }
    return rows;
}

// 单选大中小: the sizes of 万..个 as base-3 digits, 0 small, 1 middle, 2 big.
int size3Pattern(const Digits& d, int* out) {
    int index = 0;
    for (int x : d)
        index = index * 3 + attr::size3(x) - 1;
    out[0] = index;
    return 1;
}
std::vector<OmissionRow> size3PatternRows() {
    // The middle size has four digits and the others three each. For example, all middle gives 4⁵
    // = 1024 numbers, which is 1.024%.
    constexpr int kDigitsOfSize[] = {3, 4, 3};
    const char16_t names[] = {u'小', u'中', u'大'};
    std::vector<OmissionRow> rows;
    for (int index = 0; index < 243; ++index) {
        QString label;
        int numbers = 1;
        // Reads 个 first and prepends, so the label runs 万..个.
        for (int at = 4, rest = index; at >= 0; --at, rest /= 3) {
            label.prepend(QChar(names[rest % 3]));
            numbers *= kDigitsOfSize[rest % 3];
        }
        rows.push_back(itemRow(label, index, ofCount(numbers)));
    }
    return rows;
}

} // namespace

// clang-format off
std::vector<ReportView> omissionViewsPages23() {
    return {
        omissionView(86, "rdoYLJSH", "奇数和", 2, {str("奇数和"), 46, classSum<attr::isOdd>, classSumRows<ClassSum::Odd>}),
        omissionView(87, "rdoYLOSH", "偶数和", 2, {str("偶数和"), 46, classSum<isEven>, classSumRows<ClassSum::Even>}),
        omissionView(88, "rdoYLDSH", "大数和", 2, {str("大数和"), 46, classSum<attr::isBig>, classSumRows<ClassSum::Big>}),
        omissionView(89, "rdoYLXSH", "小数和", 2, {str("小数和"), 46, classSum<isSmall>, classSumRows<ClassSum::Small>}),
        omissionView(90, "rdoYLZSH", "质数和", 2, {str("质数和"), 46, counted<Counted::PrimeSum>, countedRows<Counted::PrimeSum, true>}),
        omissionView(91, "rdoYLHSH", "合数和", 2, {str("合数和"), 46, counted<Counted::CompositeSum>, countedRows<Counted::CompositeSum, true>}),
        omissionView(92, "rdoYLC3H", "除3余数和", 2, {str("除3余数和"), 11, counted<Counted::RemainderSum3>, countedRows<Counted::RemainderSum3>}),
        omissionView(93, "rdoYLC4H", "除4余数和", 2, {str("除4余数和"), 16, counted<Counted::RemainderSum4>, countedRows<Counted::RemainderSum4>}),
        omissionView(94, "rdoYLC5H", "除5余数和", 2, {str("除5余数和"), 21, counted<Counted::RemainderSum5>, countedRows<Counted::RemainderSum5>}),
        omissionView(95, "rdoYLC6H", "除6余数和", 2, {str("除6余数和"), 26, counted<Counted::RemainderSum6>, countedRows<Counted::RemainderSum6>}),
        omissionView(96, "rdoYL6M", "6码组合", 2, {str("6码组合"), 210, digitSetItems<6>, [] { return digitSetRows<6>("7.776%"); }}),
        omissionView(97, "rdoYL7M", "7码组合", 2, {str("7码组合"), 120, digitSetItems<7>, [] { return digitSetRows<7>("16.807%"); }}),
        omissionView(98, "rdoYL8M", "8码组合", 2, {str("8码组合"), 45, digitSetItems<8>, [] { return digitSetRows<8>("32.768%"); }}),
        omissionView(99, "rdoYL9M", "9码组合", 2, {str("9码组合"), 10, digitSetItems<9>, [] { return digitSetRows<9>("59.049%"); }}),
        omissionView(100, "rdoYLKuaDu", "跨度", 3, {str("跨度"), 10, counted<Counted::Span>, countedRows<Counted::Span>}),
        omissionView(101, "rdoYLWJH", "位积和", 2, {str("位积和"), 136, counted<Counted::WeightedSum>, countedRows<Counted::WeightedSum>}),
        // The reversed weights give the same distribution.
        omissionView(102, "rdoYLFWJH", "反位积和", 2, {str("反位积和"), 136, counted<Counted::ReverseWeightedSum>, countedRows<Counted::WeightedSum>}),
        omissionView(103, "rdoYLLianHao", "连号数", 3, {str("连号数"), 6, counted<Counted::ConsecutiveCount>, countedRows<Counted::ConsecutiveCount, true>}),
        omissionView(104, "rdoYLWHe", "位和", 3, {str("位和"), 76, pairSums, pairSumRows}),
        omissionView(105, "rdoYLWCha", "位差", 3, {str("位差"), 40, pairDistances, pairDistanceRows}),
        omissionView(106, "rdoYLJun", "均值", 3, {str("均值"), 10, counted<Counted::RoundedMean>, countedRows<Counted::RoundedMean>}),
        omissionView(107, "rdoYLMax", "最大码", 3, {str("最大值"), 10, counted<Counted::MaxDigit>, countedRows<Counted::MaxDigit>}),
        omissionView(108, "rdoYLMin", "最小码", 3, {str("最小值"), 10, counted<Counted::MinDigit>, countedRows<Counted::MinDigit>}),
        omissionView(109, "rdoYLZDW", "最大位", 3, {str("最大位"), 5, positionItems<attr::maxPositions>, positionRows}),
        omissionView(110, "rdoYLZXW", "最小位", 3, {str("最小位"), 5, positionItems<attr::minPositions>, positionRows}),
        omissionView(81, "rdoYLZDZX", "组选大中小", 3, {str("组选大中小"), 36, size3Counts, size3CountRows}),
        omissionView(82, "rdoYLDDZX", "单选大中小", 3, {str("单选大中小"), 243, size3Pattern, size3PatternRows}),
    };
}
// clang-format on

} // namespace pentad::analysis
