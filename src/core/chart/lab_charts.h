#pragma once

#include "core/chart/chart.h"
#include "core/chart/chart_style.h"
#include "core/lab/money_replay.h"
#include "core/lab/scheme_compare.h"

#include <vector>

// The scheme lab's charts: the schemes against chance (方案对比) and the money replayed over
// the tested draws (资金回放).
namespace pentad::chart {

// The colours of the schemes' points, in the order of the rows (as many as schemes compared).
inline constexpr std::array<Rgb, 8> kSchemeColours = {kRed,     kBlue,    kGreen,   kPurple,
                                                      0xFF8000, 0x008080, kMagenta, 0x804000};
inline constexpr Rgb kChanceColour = 0x808080;

// 平均注数 along the bottom, 中奖率 (percent) up the side: one point per row named after it,
// and the chance line 中奖率 = 平均注数 / 100000 as a dotted series of its own, the last.
Chart comparisonChart(const std::vector<lab::SchemeFigures>& rows);

inline constexpr Rgb kReplayNetColour = kBlue;
inline constexpr Rgb kReplayHitColour = kRed;
inline constexpr Rgb kReplayBreakColour = kGreen;

// The cumulative net after each tested draw, labelled by period, the hits and the breaks in
// colours of their own.
Chart moneyReplayChart(const lab::MoneyReplay& replay);

} // namespace pentad::chart
