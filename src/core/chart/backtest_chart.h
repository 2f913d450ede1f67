#pragma once

#include "core/chart/chart.h"
#include "core/chart/chart_style.h"
#include "core/filter/backtest.h"

// 方案回测 as a chart: the result count of each tested draw, oldest at the left, the draws
// whose number was among the results marked in a colour of their own.
namespace pentad::chart {

inline constexpr Rgb kBacktestCountColour = kBlue;
inline constexpr Rgb kBacktestHitColour = kRed;

// One line of counts labelled by period; the legend names the two colours.
Chart backtestChart(const filter::Backtest& backtest);

} // namespace pentad::chart
