#pragma once

#include <QString>

#include <optional>
#include <vector>

// The periods draws may come in with, by hand, from a file or from the network: seven digits,
// a year from 2000 up to this one followed by the draw's number within that year, 001-366.
// And the periods a new draw would leave missing after the newest stored one.
namespace pentad::store {

inline constexpr int kLastSequence = 366;

int currentYear();

// Why `period` cannot be a new draw's period ("期号 2026999 的后三位……"), or nothing when it
// can. Every way draws come in asks this one rule.
std::optional<QString> periodRefusal(int period, int thisYear = currentYear());

// Missing periods from `first` to `last`; without `last`, to the end of first's year, whose
// length is not known.
struct PeriodGap {
    int first = 0;
    std::optional<int> last;

    friend bool operator==(const PeriodGap&, const PeriodGap&) = default;
};

// The periods neither stored nor new between the newest stored period and the newest of
// `newPeriods` (new periods older than the stored newest leave no gap: they fill one). A new
// year may follow a year whose draws reached its 350th; before that, its end is missing.
std::vector<PeriodGap> gapsBefore(std::optional<int> newestStored, std::vector<int> newPeriods);

// "第 P 期之前还缺 2026011 至 2026019 共 9 期", naming at most three gaps; P is the newest
// of the new periods.
QString gapText(const std::vector<PeriodGap>& gaps, int period);

} // namespace pentad::store
