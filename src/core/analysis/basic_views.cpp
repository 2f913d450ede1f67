/*
 * Defines the eighteen basic reports as catalogue rows for the GridData panel. Each cell function
 * turns a BasicRow into column texts in heading order. Reports over ticked positions read
 * row.analysed, and whole-draw figures read row.digits. The class reports share one layout: type,
 * the digits of each class, a count ratio and the per-class sums. The two history reports read the
 * draws stored before the row and return an empty list when those draws are missing.
 */
#include "core/analysis/report_catalogue.h"

#include "core/attributes/history_classes.h"
#include "core/attributes/number_attributes.h"

#include <algorithm>
#include <array>

// The eighteen views of the basic-analysis panel: the cells of one row of each report, then the
// catalogue rows.
namespace pentad::analysis {

namespace {

QString num(int v) {
    return QString::number(v);
}

QString joined(const std::vector<int>& values, QLatin1Char separator) {
    QStringList parts;
    for (int v : values)
        parts << num(v);
    return parts.join(separator);
}

int sumOf(const std::vector<int>& digits) {
    int s = 0;
    for (int d : digits)
        s += d;
    return s;
}

// Keeps the picked digits in their position order.
template <class Pred> std::vector<int> where(const std::vector<int>& digits, Pred pred) {
    std::vector<int> picked;
    std::copy_if(digits.begin(), digits.end(), std::back_inserter(picked), pred);
    return picked;
}

// A class report (大小, 大中小, 奇偶, 质合, 012路): the type, the digits of each class, their
// counts as a ratio and the sum of each class.
template <std::size_t N>
QStringList classReport(const QString& type, const std::array<std::vector<int>, N>& classes) {
    QStringList cells{type};
    cells.reserve(2 + 2 * N);
    QString ratio;
    for (const std::vector<int>& digits : classes) {
        cells << joined(digits, QLatin1Char(','));
        ratio += num(static_cast<int>(digits.size())) + QLatin1Char(':');
    }
    ratio.chop(1);
    cells << ratio;
    for (const std::vector<int>& digits : classes)
        cells << num(sumOf(digits));
    return cells;
}

// A report of two classes with a symbol per digit: the first class holds the digits `inFirst`
// accepts.
template <class Pred>
QStringList twoClassReport(const std::vector<int>& digits, Pred inFirst, char16_t first,
                           char16_t second) {
    QString type;
    for (int d : digits)
        type += inFirst(d) ? first : second;
    return classReport(type, std::array{where(digits, inFirst),
                                        where(digits, [&](int d) { return !inFirst(d); })});
}

QString oddMark(int v) {
    return v % 2 ? QStringLiteral("奇  ") : QStringLiteral("  ●");
}

// Shifts the remainder across three places, 0 at the left and 2 at the right; the values passed
// here are never negative.
QString routeMark(int v) {
    static const QString marks[] = {QStringLiteral("0  "), QStringLiteral(" 1 "),
                                    QStringLiteral("  2")};
    return marks[v % 3];
}

QString compare(int a, int b) {
    return a > b ? QStringLiteral(">") : a == b ? QStringLiteral("=") : QStringLiteral("<");
}

// Bit i names position i, bit 0 being 万: bits 0b10001 gives 万个.
QString positionNames(int bits) {
    static const QString names = QStringLiteral("万千百十个");
    QString text;
    for (int i = 0; i < 5; ++i)
        if ((bits >> i) & 1)
            text += names[i];
    return text;
}

// 邻孤传 and 复隔中: the classes of this draw against the earlier draws, their counts, and the
// class sets this draw gives the next one.
QStringList historyClassReport(const attr::Digits& d, const attr::ClassSets& against,
                               const attr::ClassSets& next, const QString& symbols) {
    const int group = attr::classGroup(d, against);
    return {attr::classPatternText(d, against, symbols),
            num(group / 100),
            num(group / 10 % 10),
            num(group % 10),
            attr::setText(next.sets[0]),
            attr::setText(next.sets[1]),
            attr::setText(next.sets[2])};
}

// The ratios and routes always cover all five digits, written as x:(5 - x); only the 连号 and 同号
// columns use the analysed digits.
QStringList overview(const BasicRow& row) {
    const attr::Digits& d = row.digits;
    QStringList routes;
    for (int x : d)
        routes << num(attr::route(x));
    const auto twoWay = [](int first) { return joined({first, 5 - first}, QLatin1Char(':')); };
    return {num(attr::digitSum(d)),
            twoWay(attr::oddCount(d)),
            twoWay(attr::bigCount(d)),
            twoWay(attr::primeCount(d)),
            routes.join(QLatin1Char(':')),
            joined({attr::routeCount(d, 0), attr::routeCount(d, 1), attr::routeCount(d, 2)},
                   QLatin1Char(':')),
            num(attr::minDigit(d)) + QLatin1Char('-') + num(attr::maxDigit(d)),
            num(attr::span(d)),
            consecutiveText(row.analysed),
            repeatText(row.analysed)};
}

// Rounds the mean half up in integers: s = 17 over n = 3 gives (17 + 1) / 3 = 6. n is at least 2
// because this report runs over ticked positions.
QStringList sumTailMean(const BasicRow& row) {
    const int s = sumOf(row.analysed);
    const int n = static_cast<int>(row.analysed.size());
    const int m = (s + n / 2) / n;
    return {num(s), oddMark(s), routeMark(s), num(s % 10), oddMark(s % 10), routeMark(s % 10),
            num(m), oddMark(m), routeMark(m)};
}

QStringList bigSmall(const BasicRow& row) {
    return twoClassReport(row.analysed, attr::isBig, u'■', u'小');
}

// The type symbols and the class order both run 大, 中, 小, matching the headings.
QStringList threeSizes(const BasicRow& row) {
    const auto ofSize = [&](attr::Size3 s) {
        return where(row.analysed, [s](int x) { return attr::size3(x) == s; });
    };
    QString type;
    for (int x : row.analysed)
        type += attr::size3(x) == attr::kBig3      ? u'大'
                : attr::size3(x) == attr::kMiddle3 ? u'中'
                                                   : u'小';
    return classReport(
        type, std::array{ofSize(attr::kBig3), ofSize(attr::kMiddle3), ofSize(attr::kSmall3)});
}

QStringList oddEven(const BasicRow& row) {
    return twoClassReport(row.analysed, attr::isOdd, u'奇', u'●');
}

// One cell per divisor from 3 to 7: digits 7 and 8 under 3 give 1 + 2 = 3.
QStringList remainderSums(const BasicRow& row) {
    QStringList cells;
    for (int k = 3; k <= 7; ++k) {
        int s = 0;
        for (int x : row.analysed)
            s += x % k;
        cells << num(s);
    }
    return cells;
}

// The pairs x / 2 fill 0-1 .. 8-9, and the triples x / 3 fill 0-2, 3-5, 6-8 and 9 alone. Both read
// all five digits.
QStringList zones(const BasicRow& row) {
    QStringList cells;
    for (int pair = 0; pair < 5; ++pair)
        cells << num(attr::countWhere(row.digits, [pair](int x) { return x / 2 == pair; }));
    for (int triple = 0; triple < 4; ++triple)
        cells << num(attr::countWhere(row.digits, [triple](int x) { return x / 3 == triple; }));
    return cells;
}

QStringList primeComposite(const BasicRow& row) {
    return twoClassReport(row.analysed, attr::isPrime, u'◆', u'合');
}

QStringList adjacentDistances(const BasicRow& row) {
    const attr::Digits& d = row.digits;
    return {num(attr::adjacentDistance(d, 0)),  num(attr::adjacentDistance(d, 1)),
            num(attr::adjacentDistance(d, 2)),  num(attr::adjacentDistance(d, 3)),
            num(attr::maxAdjacentDistance(d)),  num(attr::minAdjacentDistance(d)),
            num(attr::adjacentDistanceKinds(d))};
}

// The first cell set comes from the draw before and the next-draw sets from this draw. Without a
// draw before, every report column stays empty.
QStringList neighbours(const BasicRow& row) {
    if (!row.before)
        return {};
    return historyClassReport(row.digits, attr::neighbourSets(row.before->digits),
                              attr::neighbourSets(row.digits), attr::kNeighbourSymbols);
}

// Needs two earlier draws; the next-draw sets pair this draw with the one before it.
QStringList repeats(const BasicRow& row) {
    if (!row.before || !row.before2)
        return {};
    return historyClassReport(row.digits, attr::repeatSets(row.before->digits, row.before2->digits),
                              attr::repeatSets(row.digits, row.before->digits),
                              attr::kRepeatSymbols);
}

QStringList weightedSums(const BasicRow& row) {
    return {num(attr::weightedSum(row.digits)), num(attr::reverseWeightedSum(row.digits))};
}

QStringList consecutives(const BasicRow& row) {
    const attr::Consecutive c = attr::consecutive(row.analysed);
    return {consecutiveText(row.analysed), num(c.count), num(c.groups)};
}

QStringList sames(const BasicRow& row) {
    const attr::Same s = attr::same(row.analysed);
    return {repeatText(row.analysed), num(s.count), num(s.groups)};
}

// Compares each position with the next, 万 with 千 through 十 with 个, then names every position
// holding the maximum or minimum.
QStringList orderOfPositions(const BasicRow& row) {
    const attr::Digits& d = row.digits;
    return {compare(d[0], d[1]),
            compare(d[1], d[2]),
            compare(d[2], d[3]),
            compare(d[3], d[4]),
            num(attr::maxDigit(d)),
            num(attr::minDigit(d)),
            positionNames(attr::maxPositions(d)),
            positionNames(attr::minPositions(d))};
}

// The type lists each analysed digit's route joined by ':'; the digits are then grouped by route
// index 0..2 for classReport.
QStringList routes(const BasicRow& row) {
    QStringList type;
    std::array<std::vector<int>, 3> byRoute;
    for (int x : row.analysed) {
        type << num(attr::route(x));
        byRoute[static_cast<std::size_t>(attr::route(x))].push_back(x);
    }
    return classReport(type.join(QLatin1Char(':')), byRoute);
}

// analysed holds at least two digits here, so the min and max exist. Analysed 2,9,4 gives span 7,
// shown as odd, big (k ≥ 5), prime and route 1.
QStringList spans(const BasicRow& row) {
    const auto [low, high] = std::minmax_element(row.analysed.begin(), row.analysed.end());
    const int k = *high - *low;
    static const QString routeMarks[] = {QStringLiteral("〇    "), QStringLiteral("  ①  "),
                                         QStringLiteral("    ②")};
    return {num(*high),
            num(*low),
            num(k),
            oddMark(k),
            k < 5 ? QStringLiteral("  小") : QStringLiteral("■  "),
            attr::isPrime(k) ? QStringLiteral("◆  ") : QStringLiteral("  合"),
            routeMarks[k % 3]};
}

QStringList valueRemainders(const BasicRow& row) {
    QStringList cells;
    for (int n : attr::kValueDivisors)
        cells << num(attr::valueRemainder(row.digits, n));
    return cells;
}

constexpr Rgb kPaleBlue = 0xF7F7FF;
constexpr Rgb kPaleGreen = 0xF7FFF7;
constexpr Rgb kPaleRed = 0xFFF7F7;
constexpr Rgb kZoneBlue = 0xF4F4FF;

// A column fitted to its heading.
struct Heading {
    Heading(const char* text, Rgb background = kWhite) : text(text), background(background) {}
    const char* text;
    Rgb background;
};

// The radio name is read as Latin-1 and the caption as UTF-8. Every column has no width, so
// prepareGrid fits it to its heading.
ReportView basic(int code, const char* radio, const char* caption, int page, PositionRule positions,
                 std::initializer_list<Heading> headings, BasicCells cells) {
    ReportView view{code,
                    app::PanelCode::GridData,
                    QString::fromLatin1(radio),
                    QString::fromUtf8(caption),
                    page,
                    positions,
                    {},
                    cells};
    for (const Heading& h : headings)
        view.columns.push_back({QString::fromUtf8(h.text), std::nullopt, h.background});
    return view;
}

} // namespace

// clang-format off
std::vector<ReportView> basicViews() {
    using enum PositionRule;
    // BasicCells fills in order: cell function, fewerRows, bareRows. Only 邻孤传 and 复隔中 set the
    // counts, and only 奖号除 N 余数 is on page 2.
    return {
        basic(47, "rdoZongHe", "综合分析", 1, All,
              {"和值", "奇偶比", "大小比", "质合比", " 单012路 ", "组012路", "首尾号", "跨度", "  连 号  ", "  同 号  "},
              {overview}),
        basic(48, "rdoBGHe", "和值合值均值分析", 1, Ticked,
              {{"和值", kPaleBlue}, {"奇偶", kPaleBlue}, {"012路", kPaleBlue},
               {"合值", kPaleGreen}, {"奇偶", kPaleGreen}, {"012路", kPaleGreen},
               {"均值", kPaleRed}, {"奇偶", kPaleRed}, {"012路", kPaleRed}},
              {sumTailMean}),
        basic(49, "rdoGDDaXiao", "大小类型分析", 1, Ticked,
              {" 大小 类型 ", "  大 数  ", "  小 数  ", "大小比", "大数和", "小数和"},
              {bigSmall}),
        basic(50, "rdoGDDZX", "大中小类型分析", 1, Ticked,
              {" 排列 类型 ", "  大 数  ", "  中 数  ", "  小 数  ", "大中小比", "大数和", "中数和", "小数和"},
              {threeSizes}),
        basic(51, "rdoGDJiOu", "奇偶类型分析", 1, Ticked,
              {" 奇偶 类型 ", "  奇 数  ", "  偶 数  ", "奇偶比", "奇数和", "偶数和"},
              {oddEven}),
        basic(52, "rdoGDYSHe", "余数和分析", 1, Ticked,
              {"除3余数和", "除4余数和", "除5余数和", "除6余数和", "除7余数和"},
              {remainderSums}),
        basic(53, "rdoGDQuJian", "区间分析", 1, All,
              {"0-1", "2-3", "4-5", "6-7", "8-9",
               {"0-2", kZoneBlue}, {"3-5", kZoneBlue}, {"6-8", kZoneBlue}, {"9-9", kZoneBlue}},
              {zones}),
        basic(54, "rdoGDZhiShu", "质合类型分析", 1, Ticked,
              {" 质合 类型 ", "  质 数  ", "  合 数  ", "质合比", "质数和", "合数和"},
              {primeComposite}),
        basic(56, "rdoGDWeiSum", "位差分析", 1, All,
              {"万-千", "千-百", "百-十", "十-个", "最大邻位距", "最小邻位距", "邻位间距数"},
              {adjacentDistances}),
        // Reads the draw before each row and shows one row fewer.
        basic(57, "rdoGDLGC", "邻孤传分析", 1, All,
              {"   类型   ", " 邻号个数 ", " 孤号个数 ", " 传号个数 ", "下期邻号", "下期孤号", "下期传号"},
              {neighbours, 1}),
        // Reads the two draws before each row and shows one row fewer; its two oldest rows show
        // the draw alone.
        basic(60, "rdoGDFGZ", "复隔中分析", 1, All,
              {"   类型   ", " 复号个数 ", " 隔号个数 ", " 中号个数 ", "下期复号", "下期隔号", "下期中号"},
              {repeats, 1, 2}),
        basic(61, "rdoGDWJH", "位积和，反位积和", 1, All,
              {" 位积和 ", "反位积和"},
              {weightedSums}),
        basic(62, "rdoGDLianHao", "连号分析", 1, Ticked,
              {"  连  号  ", "连号数", "连号组数"},
              {consecutives}),
        basic(63, "rdoGDTongHao", "同号分析", 1, Ticked,
              {"  同  号  ", "同号数", "同号组数"},
              {sames}),
        basic(64, "rdoGDDXGX", "大小关系分析", 1, All,
              {" 万 千 ", " 千 百 ", " 百 十 ", " 十 个 ", "最大码", "最小码", " 最大位 ", " 最小位 "},
              {orderOfPositions}),
        basic(65, "rdoGD012", "012路类型分析", 1, Ticked,
              {" 排列 类型 ", "  0  路  ", "  1  路  ", "  2  路  ", " 012比 ", "0路和", "1路和", "2路和"},
              {routes}),
        basic(66, "rdoGDKuaDu", "跨度分析", 1, Ticked,
              {"最大码", "最小码", "跨度", " 奇偶 ", " 大小 ", " 质合 ", "  012路  "},
              {spans}),
        basic(67, "rdoGDCNY", "奖号除 N 余数", 2, All,
              {"除 7余数", "除 9余数", "除11余数", "除13余数", "除17余数", "除19余数", "除23余数"},
              {valueRemainders}),
    };
}
// clang-format on

} // namespace pentad::analysis
