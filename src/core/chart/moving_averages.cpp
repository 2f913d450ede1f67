/*
 * Finds the draw in the history by its period and keeps at most ten draws from it back. The sum
 * and the means are read off running totals over those draws.
 */
#include "core/chart/moving_averages.h"

#include "core/attributes/number_attributes.h"
#include "core/chart/history_place.h"

#include <algorithm>

namespace pentad::chart {

MovingAverages movingAveragesAt(const store::Draw& draw, std::span<const store::Draw> history) {
    std::span<const store::Draw> window = fromPeriodBack(history, draw.period);
    // A draw missing from the history stands alone, so every mean equals its own sum.
    if (window.empty())
        window = {&draw, 1};
    window = window.first(std::min<std::size_t>(window.size(), 10));

    std::array<float, 11> totals{}; // totals[k]: the sums of the newest k draws of the window
    for (std::size_t k = 0; k < window.size(); ++k)
        totals[k + 1] = totals[k] + static_cast<float>(attr::digitSum(window[k].digits));
    const auto k = static_cast<float>(window.size());
    const float all = totals[window.size()];
    const auto meanOver = [&](std::size_t n) {
        // With fewer draws than n, the mean is taken over all of them: three draws give totals[3]
        // / 3 for both the 5-draw and the 10-draw means.
        return window.size() >= n ? totals[n] / static_cast<float>(n) : all / k;
    };
    return {totals[1], meanOver(2), meanOver(5), meanOver(10)};
}

} // namespace pentad::chart
