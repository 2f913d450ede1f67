/*
 * Holds the fixed description of each trend view. A table of 33 kinds, indexed by view codes
 * 0..32, is built once, and the kind for divisor view 33 is made on each call from the chosen
 * divisor. Kinds over positions carry a ceiling and need two analysed positions unless they say
 * otherwise. Kinds over all five positions have no ceiling and need none, and that zero is what
 * trendUsesPositions reads.
 */
#include "core/chart/trend_kinds.h"

namespace pentad::chart {

namespace {

// A ceiling of 9, whatever the number of analysed positions.
constexpr Ceiling kNine{0, 9};
// One per analysed position, so five positions give 5.
constexpr Ceiling kPerPosition{1, 0};

// The legend shared by the per-position views 6 and 8.
const std::array<QString, 4> kPositionLegend = {
    QStringLiteral("红：万位"), QStringLiteral("蓝：千位"), QStringLiteral("绿：百位"),
    QStringLiteral("黄：十位")};

// A legend of one text, in the first slot.
std::array<QString, 4> plain(QStringView text) {
    // The other three slots stay empty, which hides them.
    return {text.toString(), {}, {}, {}};
}

// minimumPositions defaults to 2; only view 17 passes 3.
TrendKind kindOverPositions(QStringView title, double min, double max,
                            std::array<QString, 4> legend, Ceiling ceiling,
                            int minimumPositions = 2) {
    return {title.toString(), min, max, std::move(legend), ceiling, minimumPositions};
}

// No ceiling and minimumPositions 0, so the kind plots all five positions and the position boxes
// are disabled for it.
TrendKind kindOverAll(QStringView title, double min, double max, std::array<QString, 4> legend) {
    return {title.toString(), min, max, std::move(legend), std::nullopt, 0};
}

const std::array<TrendKind, kDivisorView>& kinds() {
    // A row's place in the table is its view code, and a function-local static is initialised
    // once, on the first call. A ceiling such as {9, 0} gives 9 per analysed position, 45 over
    // five, which fits the sum axis of −1..46.
    static const std::array<TrendKind, kDivisorView> table = {
        /* 0 */ kindOverPositions(u"和值走势图", -1, 46, plain(u"和值"), {9, 0}),
        /* 1 */ kindOverPositions(u"合值走势图", -0.5, 9.7, plain(u"合值"), kNine),
        /* 2 */ kindOverPositions(u"奇偶数走势图", -0.5, 5.5, plain(u"奇数数"), kPerPosition),
        /* 3 */ kindOverPositions(u"大小数走势图", -0.5, 5.5, plain(u"大数数"), kPerPosition),
        /* 4 */ kindOverPositions(u"跨度走势图", -0.5, 9.7, plain(u"跨度"), kNine),
        /* 5 */
        kindOverPositions(u"连号数走势图", -0.5, 5.5,
                          {QStringLiteral("粉：连号数"), {}, QStringLiteral("绿：连号组数"), {}},
                          kPerPosition),
        /* 6 */ kindOverAll(u"号码走势图", -0.5, 9.5, kPositionLegend),
        /* 7 */
        kindOverPositions(u"同号走势图", -0.5, 5.5,
                          {QStringLiteral("紫：同号数"), {}, QStringLiteral("红：同号组数"), {}},
                          kPerPosition),
        /* 8 */ kindOverAll(u"单012路走势图", -0.5, 2.5, kPositionLegend),
        /* 9 */
        kindOverPositions(u"012路个数走势图", -0.5, 5.5,
                          {QStringLiteral("红：0路数"),
                           QStringLiteral("蓝：1路数"),
                           QStringLiteral("绿：2路数"),
                           {}},
                          kPerPosition),
        /* 10 */
        kindOverPositions(u"大中小个数走势图", -0.5, 5.5,
                          {QStringLiteral("红：大数数"),
                           QStringLiteral("蓝：中数数"),
                           QStringLiteral("绿：小数数"),
                           {}},
                          kPerPosition),
        /* 11 */ kindOverPositions(u"除3余数和走势图", -0.5, 10.5, plain(u"除3余数和"), {2, 0}),
        /* 12 */ kindOverPositions(u"除4余数和走势图", -0.5, 15.5, plain(u"除4余数和"), {3, 0}),
        /* 13 */ kindOverPositions(u"除5余数和走势图", -0.5, 20.5, plain(u"除5余数和"), {4, 0}),
        /* 14 */ kindOverPositions(u"除6余数和走势图", -0.5, 25.5, plain(u"除6余数和"), {5, 0}),
        /* 15 */ kindOverPositions(u"除7余数和走势图", -0.5, 30.5, plain(u"除7余数和"), {6, 0}),
        /* 16 */
        kindOverPositions(u"质数合数个数走势图", -0.5, 5.5, plain(u"质数数"), kPerPosition),
        // AC over n positions reaches 3, 6, 9 for n = 3, 4, 5.
        /* 17 */ kindOverPositions(u"AC值走势图", 0.5, 9.7, plain(u"间距个数"), {3, -6}, 3),
        /* 18 */
        kindOverAll(u"和值走势图", -1, 46,
                    {QStringLiteral("红:和值"), QStringLiteral("黄:2日均线"),
                     QStringLiteral("蓝:5日均线"), QStringLiteral("绿:10日均线")}),
        /* 19 */ kindOverPositions(u"最大码走势图", -0.5, 9.7, plain(u"最大码"), kNine),
        /* 20 */ kindOverPositions(u"最小码走势图", -0.5, 9.7, plain(u"最小码"), kNine),
        /* 21 */ kindOverAll(u"最大邻位距走势图", -0.5, 9.7, plain(u"最大邻位距")),
        /* 22 */ kindOverAll(u"最小邻位距走势图", -0.5, 9.7, plain(u"最小邻位距")),
        /* 23 */ kindOverAll(u"邻位距数目走势图", 0.5, 4.5, plain(u"邻位距数目")),
        /* 24 */ kindOverPositions(u"奇数和走势图", -0.5, 45.5, plain(u"奇数和"), {9, 0}),
        /* 25 */ kindOverPositions(u"偶数和走势图", -0.5, 40.5, plain(u"偶数和"), {8, 0}),
        /* 26 */ kindOverPositions(u"大数和走势图", -0.5, 45.5, plain(u"大数和"), {9, 0}),
        /* 27 */ kindOverPositions(u"小数和走势图", -0.5, 20.5, plain(u"小数和"), {4, 0}),
        /* 28 */ kindOverPositions(u"质数和走势图", -0.5, 35.5, plain(u"质数和"), {7, 0}),
        /* 29 */ kindOverPositions(u"合数和走势图", -0.5, 45.5, plain(u"合数和"), {9, 0}),
        /* 30 */ kindOverPositions(u"均值走势图", -0.5, 9.7, plain(u"均值"), kNine),
        /* 31 */ kindOverAll(u"位积和走势图", -0.5, 135.9, plain(u"位积和")),
        /* 32 */ kindOverAll(u"反位积和走势图", -0.5, 135.9, plain(u"反位积和")),
    };
    return table;
}

} // namespace

std::optional<TrendKind> trendKind(int code, int divisor) {
    // The divisor view is built on each call: divisor 7 gives the title 除7余数 and an axis from −0.5
    // to 6.9.
    if (code == kDivisorView) {
        const QString name = QStringLiteral("除%1余数").arg(divisor);
        return kindOverAll(name, -0.5, divisor - 0.1, plain(name));
    }
    // Any other code outside the table gives nothing.
    if (code < 0 || code >= kDivisorView)
        return std::nullopt;
    return kinds()[static_cast<std::size_t>(code)];
}

} // namespace pentad::chart
