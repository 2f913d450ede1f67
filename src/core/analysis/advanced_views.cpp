/*
 * Defines the fourteen advanced views as catalogue rows for the Ad panel. Each view pairs a
 * heading list with a cell function that turns one draw into hits keyed by counted-column index
 * plus any plain texts. The helpers that build the headings lay them out in the same order that
 * the cell functions use to compute indices: position-major blocks, binary patterns with 万 as the
 * high bit, and ascending route-count triples. One view also reads the draw before and counts how
 * many of this draw's front three digits appear in it.
 */
#include "core/analysis/report_catalogue.h"

#include "core/attributes/group_forms.h"
#include "core/attributes/number_attributes.h"

#include <algorithm>

// The fourteen views of the advanced-analysis panel: the hits of one draw in each view, then
// the catalogue rows.
namespace pentad::analysis {

namespace {

using attr::Digits;

constexpr Rgb kRed = 0xFF0000, kGreen = 0x008000, kBlue = 0x0000FF, kGrey = 0x808080,
              kTextWhite = 0xFFFFFF, kPatternHit = 0xFFD0D0, kDesktop = 0x000000;
const char* const kPositions[] = {"万", "千", "百", "十", "个"};
// The position tints of 单选码号 and 大中小类型; 单012路 has a yellow of its own for 个.
constexpr Rgb kPositionTints[] = {0xF0FFF0, 0xF0F0F0, 0xFFF0F0, kWhite, 0xFFF000};
// Same tints as kPositionTints except the last, which is the yellow used for 个 in 单012路.
constexpr Rgb kRouteTints[] = {0xF0FFF0, 0xF0F0F0, 0xFFF0F0, kWhite, 0xFFF020};

QString num(int v) {
    return QString::number(v);
}

QString str(const char* text) {
    return QString::fromUtf8(text);
}

Cell bold(const QString& text, Rgb background) {
    return Cell{text, background, kTextWhite, true};
}

// Each heading takes tints[i / perTint], so with perTint 10 the headings 百0..百9 (i = 20..29) share
// tints[2]. No width is set, so every column is fitted to its heading.
std::vector<ReportColumn> columns(const QStringList& headings, const Rgb* tints = nullptr,
                                  int perTint = 1) {
    std::vector<ReportColumn> all;
    for (int i = 0; i < headings.size(); ++i)
        all.push_back({headings[i], std::nullopt, tints ? tints[i / perTint] : kWhite});
    return all;
}

// prefix + value + suffix for value = first .. last.
QStringList numbered(const QString& prefix, int first, int last, const QString& suffix = {}) {
    QStringList headings;
    for (int v = first; v <= last; ++v)
        headings << prefix + num(v) + suffix;
    return headings;
}

// Every position name followed by each of `values`.
QStringList perPosition(const QStringList& values) {
    QStringList headings;
    for (const char* position : kPositions)
        for (const QString& value : values)
            headings << str(position) + value;
    return headings;
}

// The 32 two-class patterns, 万 first: `zero` for the class of bit 0, counting up from all zero.
QStringList patterns(QChar zero, QChar one) {
    QStringList headings;
    for (int bits = 0; bits < 32; ++bits) {
        QString text;
        for (int i = 4; i >= 0; --i)
            text += (bits >> i) & 1 ? one : zero;
        headings << text;
    }
    return headings;
}

// Shifts in one bit per digit, 万 first, so 万 ends up as bit 4. This matches the heading order of
// patterns(); digits 1,2,3,4,5 under isOdd give 10101, which is 21.
template <bool (*InOne)(int)> int patternOf(const Digits& d) {
    int bits = 0;
    for (int digit : d)
        bits = bits * 2 + InOne(digit);
    return bits;
}

bool isComposite(int digit) {
    return !attr::isPrime(digit);
}

// Writes the same letters as the heading, so the hit cell's text equals the heading of the column
// it lands in.
template <bool (*InOne)(int), char16_t Zero, char16_t One>
void patternHit(const Digits& d, const Digits*, AdvancedRow& out) {
    QString text;
    for (int digit : d)
        text += InOne(digit) ? One : Zero;
    out.hits.push_back({patternOf<InOne>(d), Cell{text, kPatternHit, kDesktop, false}});
}

// Column p * 10 + digit: a 7 in 百 (p = 2) hits column 27. The colour depends only on the position.
void singleCodes(const Digits& d, const Digits*, AdvancedRow& out) {
    static const Rgb kHits[] = {kRed, kGreen, kBlue, kGrey, kGreen};
    for (int p = 0; p < 5; ++p)
        out.hits.push_back({p * 10 + d[static_cast<std::size_t>(p)],
                            bold(num(d[static_cast<std::size_t>(p)]), kHits[p])});
}

// One hit per distinct value, coloured by how often it occurs: 1,1,3,3,3 hits 1 in red (twice) and
// 3 in green (three times). The colour array has five entries, one per possible count.
void groupCodes(const Digits& d, const Digits*, AdvancedRow& out) {
    static const Rgb kByCount[] = {kBlue, kRed, kGreen, 0xFFFF00, 0x800080};
    const auto occurs = attr::occurrences(d);
    for (int v = 0; v < 10; ++v)
        if (const int n = occurs[static_cast<std::size_t>(v)])
            out.hits.push_back({v, bold(num(v), kByCount[n - 1])});
}

// The column index is the sum itself, matching the headings 和0..和45.
void sums(const Digits& d, const Digits*, AdvancedRow& out) {
    out.hits.push_back({attr::digitSum(d), bold(num(attr::digitSum(d)), kRed)});
}

void sumTails(const Digits& d, const Digits*, AdvancedRow& out) {
    out.hits.push_back({attr::sumTail(d), bold(num(attr::sumTail(d)), kBlue)});
}

// 万, 百 and 个 hit on `even`, 千 and 十 on `odd`.
Rgb alternating(int position, Rgb even, Rgb odd) {
    return position % 2 ? odd : even;
}

// Three headings per position, so position p with route r hits column p * 3 + r.
void singleRoutes(const Digits& d, const Digits*, AdvancedRow& out) {
    for (int p = 0; p < 5; ++p) {
        const int r = attr::route(d[static_cast<std::size_t>(p)]);
        out.hits.push_back({p * 3 + r, Cell{num(r), alternating(p, kRed, kBlue), kTextWhite}});
    }
}

// The route-count patterns a:b:c, route-0 count first, then route-1 count, ascending.
QStringList routeCountPatterns() {
    QStringList headings;
    for (int a = 0; a <= 5; ++a)
        for (int b = 0; a + b <= 5; ++b)
            headings << attr::routeGroupText(a * 100 + b * 10 + 5 - a - b);
    return headings;
}

// Example: a = 2 and b = 1 give 2 * 6 - 1 + 1 = 12, past the 6 patterns with a = 0 and the 5 with
// a = 1.
void groupRoutes(const Digits& d, const Digits*, AdvancedRow& out) {
    const int a = attr::routeCount(d, 0), b = attr::routeCount(d, 1);
    // Patterns with fewer route-0 digits come first: 6 - a' of them for every a' < a.
    const int column = a * 6 - a * (a - 1) / 2 + b;
    out.hits.push_back({column, Cell{attr::routeGroupText(attr::routeGroup(d)), kRed, kGreen}});
}

// size3 is taken to run from 1 to 3, and subtracting 1 indexes 小, 中, 大 in the order of sizeNames.
void sizes(const Digits& d, const Digits*, AdvancedRow& out) {
    static const char* const kSizes[] = {"小", "中", "大"};
    for (int p = 0; p < 5; ++p) {
        const int s = attr::size3(d[static_cast<std::size_t>(p)]) - 1;
        out.hits.push_back({p * 3 + s, bold(str(kSizes[s]), alternating(p, kBlue, kRed))});
    }
}

// The headings start at AC1, so the AC value is shifted down by one to give the column.
void acValues(const Digits& d, const Digits*, AdvancedRow& out) {
    out.hits.push_back({attr::acValue(d) - 1, bold(num(attr::acValue(d)), kBlue)});
}

// The three marks fill the plainAfter columns 奇偶, 大小 and 质合, placing a symbol left or right for
// each class.
void means(const Digits& d, const Digits*, AdvancedRow& out) {
    const int m = attr::roundedMean(d);
    out.hits.push_back({m, bold(num(m), kBlue)});
    out.plain << (attr::isOdd(m) ? str("奇  ") : str("  ●"))
              << (attr::isBig(m) ? str("■  ") : str("  小"))
              << (attr::isPrime(m) ? str("◆  ") : str("  合"));
}

// The maximum and minimum fill the two plainBefore columns ahead of the span counts.
void spans(const Digits& d, const Digits*, AdvancedRow& out) {
    out.plain << num(attr::maxDigit(d)) << num(attr::minDigit(d));
    out.hits.push_back({attr::span(d), bold(num(attr::span(d)), 0x7070F0)});
}

QString digitsText(const Digits& d, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += num(d[static_cast<std::size_t>(i)]);
    return text;
}

// How many of 万, 千 and 百 occur among the five digits of the draw before.
void frontThreeInherited(const Digits& d, const Digits* previous, AdvancedRow& out) {
    out.plain << digitsText(d, 3);
    if (!previous)
        return;
    out.plain << digitsText(*previous, 5);
    int count = 0;
    for (int i = 0; i < 3; ++i)
        count += std::find(previous->begin(), previous->end(), d[static_cast<std::size_t>(i)]) !=
                 previous->end();
    out.hits.push_back({count, bold(num(count), kBlue)});
}

// Every advanced view is on page 1 and covers all five positions.
ReportView advancedView(int code, const char* radio, const char* caption,
                        std::vector<ReportColumn> columns, AdvancedCells cells) {
    return {code, app::PanelCode::Ad, str(radio),         str(caption),
            1,    PositionRule::All,  std::move(columns), cells};
}

} // namespace

// The braces fill AdvancedCells in field order: cell function, plainBefore, plainAfter, looksBack.
// Only 均值, 跨度 and 排3号码遗传数 set more than the function.
std::vector<ReportView> advancedViews() {
    const QStringList digits = numbered({}, 0, 9);
    const QStringList sizeNames{str("小"), str("中"), str("大")};
    // clang-format off
    return {
        advancedView(111, "rdoADDan", "单选码号", columns(perPosition(digits), kPositionTints, 10), {singleCodes}),
        advancedView(112, "rdoADZu", "组选码号", columns(numbered(str("  "), 0, 9, str(" "))), {groupCodes}),
        advancedView(113, "rdoADJOLei", "奇偶类型", columns(patterns(u'O', u'J')), {patternHit<attr::isOdd, u'O', u'J'>}),
        advancedView(114, "rdoADDXLei", "大小类型", columns(patterns(u'X', u'D')), {patternHit<attr::isBig, u'X', u'D'>}),
        advancedView(115, "rdoADZHLei", "质合类型", columns(patterns(u'Z', u'H')), {patternHit<isComposite, u'Z', u'H'>}),
        advancedView(116, "rdoADSum", "和值", columns(numbered(str("和"), 0, 45)), {sums}),
        advancedView(117, "rdoADHeWei", "合值", columns(numbered(str(" "), 0, 9, str(" "))), {sumTails}),
        advancedView(118, "rdoADDan012", "单012路", columns(perPosition(numbered(str(" "), 0, 2)), kRouteTints, 3), {singleRoutes}),
        advancedView(119, "rdoADZu012", "组012路", columns(routeCountPatterns()), {groupRoutes}),
        advancedView(120, "rdoADDZX", "大中小类型", columns(perPosition(sizeNames), kPositionTints, 3), {sizes}),
        advancedView(121, "rdoADAC", "AC值", columns(numbered(str("AC"), 1, 9)), {acValues}),
        advancedView(122, "rdoADAvr", "均值", columns(numbered(str("均"), 0, 9) + QStringList{str("奇偶"), str("大小"), str("质合")}), {means, 0, 3}),
        advancedView(123, "rdoADKuaDu", "跨度", columns(QStringList{str("最大号"), str("最小号")} + numbered(str("跨度"), 0, 9)), {spans, 2}),
        advancedView(124, "rdoADP3YC", "排3号码遗传数", columns(QStringList{str("本期排3"), str("上期排5")} + numbered(str(" "), 0, 3, str(" "))), {frontThreeInherited, 2, 0, true}),
    };
    // clang-format on
}

} // namespace pentad::analysis
