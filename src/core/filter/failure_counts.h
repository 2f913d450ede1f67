#pragma once

#include "core/filter/number_tables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

// The counters of the filter run's vote, shared by the run and by the counts of a scheme
// with one unit switched off.
namespace pentad::filter {

// Adds `units` to the bit-sliced counts of the numbers in `fails`: plane(k) holds bit k of
// every number's count (`planes` of them).
template <class Plane> void addSliced(int planes, Hundred fails, int units, Plane plane) {
    Hundred carry;
    for (int k = 0; k < planes; ++k) {
        const Hundred bit = (units >> k) & 1 ? fails : Hundred{};
        Hundred& at = plane(k);
        const Hundred sum = at ^ bit ^ carry;
        carry = (at & bit) | (at & carry) | (bit & carry);
        at = sum;
        if (!carry.any() && (units >> (k + 1)) == 0)
            break;
    }
}

// The numbers whose bit-sliced count is above `count`.
template <class Plane> Hundred aboveSliced(int planes, int count, Plane plane) {
    if (count < 0)
        return kAllEndings;
    if (count >= 1 << planes)
        return {};
    Hundred above;
    Hundred equal = kAllEndings; // equal to `count` in the planes read so far
    for (int k = planes - 1; k >= 0; --k) {
        const Hundred at = plane(k);
        if ((count >> k) & 1)
            equal &= at;
        else {
            above |= equal & at;
            equal &= ~at;
        }
    }
    return above;
}

// The tolerated failures of a block's numbers, bit-sliced: plane k holds bit k of every
// number's count, so one word adds a failure to 64 numbers at once.
class FailureCounts {
  public:
    explicit FailureCounts(int most)
        : planes_(std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(most))))) {}

    void clear() {
        for (int k = 0; k < planes_; ++k)
            planes_of(k).fill(Hundred{});
    }

    // Adds `units` to the count of every number in `fails` (of the block's hundred h).
    void add(int h, Hundred fails, int units) {
        addSliced(planes_, fails, units, [this, h](int k) -> Hundred& {
            return planes_of(k)[static_cast<std::size_t>(h)];
        });
    }

    // For each check c, adds units[c] to the count of every number of `among` (of the block's
    // hundred h) that the check's bits of the block, pass[c], leave out. Answers the numbers
    // whose count went past what the planes hold (never when `most` was the sum of all
    // units); their counts are left wrong, for the caller to drop them.
    Hundred addFailures(int h, Hundred among, std::span<const Hundred* const> pass,
                        std::span<const int> units) {
        Hundred past;
        for (std::size_t c = 0; c < pass.size(); ++c) {
            const Hundred fails = among.without(pass[c][h]);
            if (!fails.any())
                continue;
            if (units[c] >> planes_ != 0) {
                past |= fails;
                continue;
            }
            // Each bit k of the units adds the failures at plane k.
            if (units[c] == 1)
                past |= carryUp(h, 0, fails);
            else
                for (int k = 0; units[c] >> k != 0; ++k)
                    if ((units[c] >> k) & 1)
                        past |= carryUp(h, k, fails);
        }
        return past;
    }

    int at(int h, int ending) const {
        int count = 0;
        for (int k = 0; k < planes_; ++k)
            count |= static_cast<int>(plane(k, h).test(ending)) << k;
        return count;
    }

    // Calls f(count, numbers) for the numbers of `among` (in the block's hundred h) grouped
    // by their count: the planes split them from the highest bit down, so the cost follows
    // the counts that occur, not the counts there could be.
    template <class F> void byCount(int h, Hundred among, F f) const {
        if (among.any())
            split(h, among, planes_ - 1, 0, f);
    }

    // Whether no number of the block's hundred h has a failure.
    bool none(int h) const {
        for (int k = 0; k < planes_; ++k)
            if (plane(k, h).any())
                return false;
        return true;
    }

  private:
    // Adds one at plane k to the counts of the numbers of `carry` (of the block's hundred h);
    // answers those that carry out of the top plane.
    Hundred carryUp(int h, int k, Hundred carry) {
        for (; k < planes_ && carry.any(); ++k) {
            Hundred& plane = planes_of(k)[static_cast<std::size_t>(h)];
            const Hundred both = plane & carry;
            plane = plane ^ carry;
            carry = both;
        }
        return carry;
    }

    // Splits the numbers of `among` (some) by the planes k down to 0; `count` holds the bits
    // above k. A plane that leaves them together costs no call.
    template <class F> void split(int h, Hundred among, int k, int count, F& f) const {
        for (; k >= 0; --k) {
            const Hundred with = among & plane(k, h);
            if (!with.any())
                continue;
            if (const Hundred without = among.without(plane(k, h)); without.any())
                split(h, without, k - 1, count, f);
            among = with;
            count |= 1 << k;
        }
        f(count, among);
    }

    HundredBlock& planes_of(int k) { return counts_[static_cast<std::size_t>(k)]; }
    const Hundred& plane(int k, int h) const {
        return counts_[static_cast<std::size_t>(k)][static_cast<std::size_t>(h)];
    }

    int planes_;
    std::array<HundredBlock, 32> counts_{};
};

} // namespace pentad::filter
