/*
 * Holds the fixed table of statistics chart kinds for codes 34-45, built on the first call.
 * barsBeside makes kinds with expected bars, beside makes kinds with a red expected line, and
 * byPosition adds per-position bar colours.
 */
#include "core/chart/statistics_kinds.h"

#include "core/chart/chart_style.h"
#include "core/chart/statistics_charts.h"

namespace pentad::chart {

namespace {

constexpr Rgb kGrey = 0x808080;
constexpr Rgb kLavender = 0xE0E0FF;
constexpr std::array<Rgb, 5> kClassBarColours = {kRed, kGrey, kBlue, kYellow, kPurple};
constexpr std::array<Rgb, 5> kDigitBarColours = {kGreen, kBlue, kRed, kYellow, kPurple};

StatisticsKind barsBeside(QStringView title, Axis bottom, Rgb actual, Rgb expected) {
    // The fields follow StatisticsKind's order: title, lineChart false, bottom axis, actual
    // colour, expected colour, and no position colours.
    return {title.toString(), false, bottom, actual, expected, std::nullopt};
}

StatisticsKind beside(QStringView title, Axis bottom, Rgb actual) {
    return {title.toString(), true, bottom, actual, kRed, std::nullopt};
}

StatisticsKind byPosition(StatisticsKind kind, const std::array<Rgb, 5>& colours) {
    kind.positionColours = colours;
    return kind;
}

} // namespace

const StatisticsKind* statisticsKind(int code) {
    constexpr Axis kSums{-1, 46, 0};
    constexpr Axis kDigits{-1, 10, 0};
    constexpr Axis kPatterns{-1, 32, 90};
    constexpr Axis kPositionClasses{-1, 15, 90};
    // The array has kRelationView - kFirstStatisticsView entries, twelve, because the relation
    // view is a table without a kind. The numbered comments keep each entry at its code minus 34.
    static const std::array<StatisticsKind, kRelationView - kFirstStatisticsView> kinds = {
        /* 34 */ barsBeside(u"和值分布图", kSums, kRed, kGreen),
        /* 35 */ beside(u"合值分布图", kDigits, kBlue),
        /* 36 */ beside(u"奇偶类型分布", kPatterns, kPurple),
        /* 37 */ barsBeside(u"跨度分布图", kDigits, kRed, kGreen),
        /* 38 */
        byPosition(barsBeside(u"单012分布图", kPositionClasses, kRed, kGreen), kClassBarColours),
        /* 39 */ barsBeside(u"组012分布图", {-1, 21, 90}, kYellow, kBlue),
        /* 40 */ byPosition(beside(u"单选号码分布", {-1, 50, 0}, kGreen), kDigitBarColours),
        /* 41 */ beside(u"组选号码分布", kDigits, kGreen),
        /* 42 */ beside(u"大小类型分布", kPatterns, kGreen),
        /* 43 */
        byPosition(barsBeside(u"大中小类型分布图", kPositionClasses, kRed, kGreen),
                   kClassBarColours),
        /* 44 */ beside(u"质合类型分布", kPatterns, kLavender),
        /* 45 */ barsBeside(u"AC值分布图", {0, 10, 0}, kRed, kGreen),
    };
    // Code 46 is refused as well, leaving the relation view to the caller. An accepted code maps
    // to kinds[code - 34], so 40 gives the seventh entry.
    if (code < kFirstStatisticsView || code >= kRelationView)
        return nullptr;
    return &kinds[static_cast<std::size_t>(code - kFirstStatisticsView)];
}

} // namespace pentad::chart
