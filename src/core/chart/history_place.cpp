#include "core/chart/history_place.h"

#include <algorithm>

namespace pentad::chart {

std::span<const store::Draw> fromPeriodBack(std::span<const store::Draw> history, int period) {
    // Newest first means periods fall: the first draw not newer than `period`.
    const auto place = std::ranges::partition_point(
        history, [period](const store::Draw& d) { return d.period > period; });
    if (place == history.end() || place->period != period)
        return {};
    return history.subspan(static_cast<std::size_t>(place - history.begin()));
}

} // namespace pentad::chart
