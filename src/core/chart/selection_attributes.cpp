/*
 * Gathers the digits at a position set's positions into a short run, in position order, and passes
 * that run to the digit attributes; acValueAt counts the distinct differences itself.
 */
#include "core/chart/selection_attributes.h"

#include <algorithm>
#include <span>

namespace pentad::chart {

namespace {

// The digits at the positions of the set, 万 first.
struct Selected {
    std::array<std::uint8_t, 5> digits{};
    std::size_t size = 0;
    std::span<const std::uint8_t> run() const { return {digits.data(), size}; }
};

Selected selected(const Digits& d, const PositionSet& p) {
    Selected s;
    for (std::size_t i = 0; i < 5; ++i)
        if (p.contains(static_cast<int>(i)))
            s.digits[s.size++] = d[i];
    return s;
}

} // namespace

int acValueAt(const Digits& d, const PositionSet& p) {
    const Selected s = selected(d, p);
    const auto run = s.run();
    std::array<bool, 10> seen{};
    for (std::size_t i = 0; i < run.size(); ++i)
        for (std::size_t j = i + 1; j < run.size(); ++j)
            seen[static_cast<std::size_t>(std::abs(run[i] - run[j]))] = true;
    return static_cast<int>(std::ranges::count(seen, true));
}

attr::Consecutive consecutiveAt(const Digits& d, const PositionSet& p) {
    return attr::consecutive(selected(d, p).run());
}

attr::Same sameAt(const Digits& d, const PositionSet& p) {
    return attr::same(selected(d, p).run());
}

} // namespace pentad::chart
