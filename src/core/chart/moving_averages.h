#pragma once

#include "core/store/draw.h"

#include <array>
#include <span>

// 和值日均线: the sum of a draw beside the means of the sums of the last 2, 5 and 10 draws up
// to it. Totals are kept in single precision and the means are not rounded.
namespace pentad::chart {

// [0] the draw's own sum, [1] the 2-draw, [2] the 5-draw, [3] the 10-draw mean. A mean over
// more draws than the history holds before the draw is taken over the draws there are.
using MovingAverages = std::array<float, 4>;

// `history` newest first; a draw it does not hold counts as having no draws before it.
MovingAverages movingAveragesAt(const store::Draw& draw, std::span<const store::Draw> history);

} // namespace pentad::chart
