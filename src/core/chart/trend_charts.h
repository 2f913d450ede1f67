#pragma once

#include "core/chart/chart.h"
#include "core/store/draw.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

// The trend charts (view codes 0-33): one attribute per draw of the newest draws, one point
// per period, whole pages only, the newest draw at the right end.
namespace pentad::chart {

inline constexpr int kFirstTrendView = 0;
inline constexpr int kLastTrendView = 33;
inline constexpr int kTrendDrawLimit = 1300;
inline constexpr int kMinPeriodsPerPage = 20;
inline constexpr int kMaxPeriodsPerPage = 120;
inline constexpr int kPeriodsPerPageStep = 5;

// A stored periods-per-page value brought onto the zoom grid (20, 25, ..., 120).
int periodsPerPageOnGrid(int stored);

// The divisors 奖号除N余数走势 offers: 7, 9, 11, 13, 17, 19, 23.
bool isTrendDivisor(int divisor);

struct TrendOptions {
    // The analysed positions 万..个 (the position boxes).
    std::array<bool, 5> positions{true, true, true, true, true};
    // 号码走势 and 单012路走势: the per-position boxes 万..个.
    std::array<bool, 5> numberPositions{true, true, true, true, true};
    std::array<bool, 5> routePositions{true, true, true, true, true};
    // 012路个数走势: 0路, 1路, 2路; 大中小个数走势: 大, 中, 小.
    std::array<bool, 3> routeCounts{true, false, false};
    std::array<bool, 3> sizeCounts{true, false, false};
    // 奖号除N余数走势: the divisor N (7, 9, 11, 13, 17, 19 or 23).
    int divisor = 23;
    int periodsPerPage = 60;
};

struct TrendBuild {
    std::optional<Chart> chart;
    // Why no chart was built: "至少要选择两个位进行分析。" or "至少要选择三个位进行分析。".
    QString refusal;
};

// `plotted`: the newest draws (at most kTrendDrawLimit), newest first. `history`: every stored
// draw, newest first (the moving averages look back past the plotted draws). A code that is
// no trend view gives neither chart nor refusal; a divisor not offered counts as 23, and the
// periods per page are brought onto the zoom grid first.
TrendBuild buildTrendChart(int code, const TrendOptions& options,
                           std::span<const store::Draw> plotted,
                           std::span<const store::Draw> history);

// Whether a view uses the position boxes (they are disabled for the others).
bool trendUsesPositions(int code);

} // namespace pentad::chart
