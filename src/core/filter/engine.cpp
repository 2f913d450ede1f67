/*
 * Runs a compiled plan over the whole number space, one block at a time. A Fill is either a shared
 * packed NumberSet or a per-block byte callback; either way it can give packed bits, bytes, a
 * single-number test or a whole set. runFilter starts from the pad candidates, optionally limited
 * to a list. It then takes the keep list, ANDs in the rejecting checks, counts tolerant failures
 * with FailureCounts and removes the kill list. Each hundred then goes to VotedLists, which groups
 * survivors by failure count and writes the results at the end. Progress rises as percentages, and
 * a false return cancels the run and clears its results.
 */
#include "core/filter/engine.h"

#include "core/filter/failure_counts.h"
#include "core/filter/position_pads.h"

#include <algorithm>

namespace pentad::filter {

Fill::Fill(NumberSet set) : set_(std::make_shared<const NumberSet>(std::move(set))) {}

Fill::Fill(SharedSet set) : set_(std::move(set)) {}

// A set takes priority over a callback. A Fill with neither passes nothing.
void Fill::operator()(int block, PassBlock& out) const {
    if (set_)
        unpackBlock(set_->block(block), out);
    else if (bytes_)
        bytes_(block, out);
    else
        out.fill(0);
}

// A set-backed Fill returns its own bits. Otherwise the bits are packed into scratch, so the
// pointer stays valid only until that scratch is reused. This is why runFilter gives every
// tolerant check its own scratch: they are all held at once.
const Hundred* Fill::blockBits(int block, HundredBlock& scratch) const {
    if (set_)
        return set_->block(block);
    PassBlock bytes;
    (*this)(block, bytes);
    packBlock(bytes, scratch.data());
    return scratch.data();
}

bool Fill::passes(int number) const {
    if (set_)
        return set_->contains(number);
    // The byte path computes a whole block just to answer one number.
    PassBlock bytes;
    (*this)(number / kBlockSize, bytes);
    return bytes[static_cast<std::size_t>(number % kBlockSize)] != 0;
}

SharedSet Fill::wholeSet() const {
    if (set_)
        return set_;
    auto set = std::make_shared<NumberSet>();
    for (int block = 0; block < kBlocks; ++block) {
        PassBlock bytes;
        (*this)(block, bytes);
        packBlock(bytes, set->block(block));
    }
    return set;
}

namespace {

// Reports each percentage once, never going back; false when the caller cancelled.
class ProgressSteps {
  public:
    explicit ProgressSteps(const FilterProgress& progress) : progress_(progress) {}
    bool report(int percent) {
        // Without a callback the run always continues. A value not above the last one reported is
        // swallowed.
        if (!progress_ || percent <= last_)
            return true;
        last_ = percent;
        return progress_(percent);
    }

  private:
    const FilterProgress& progress_;
    int last_ = -1;
};

// The survivors the vote keeps: per number of tolerated failures, the hundreds holding them
// with their bits, in number order as the blocks come. The numbers are written out once, at
// the end, straight into the results.
class VotedLists {
  public:
    explicit VotedLists(VoteRange vote)
        : vote_(vote), levels_(static_cast<std::size_t>(std::max(0, vote.high - vote.low + 1))) {}

    // The survivors and the kept numbers of the block's hundred h (number `hundred`).
    void take(int hundred, int h, Hundred survivors, Hundred kept, const FailureCounts& counts) {
        const Hundred all = survivors | kept;
        if (levels_.empty() || !all.any())
            return;
        // most_ counts everything taken, which bounds the results from above; levels outside the
        // vote are dropped later.
        most_ += static_cast<std::size_t>(all.count());
        if (counts.none(h)) { // no survivor has a failure
            list(0, hundred, all);
            return;
        }
        // Kept numbers join the zero-failure level.
        Hundred none = kept; // kept numbers count no failure
        counts.byCount(h, survivors & ~kept, [&](int f, Hundred at) {
            if (f == 0)
                none = none | at;
            else
                list(f, hundred, at);
        });
        list(0, hundred, none);
    }

    std::vector<FilterResult> results() const {
        // Allocated at the upper bound and trimmed once written. The results come ordered by
        // failure count, then by number.
        std::vector<FilterResult> all(most_);
        FilterResult* out = all.data();
        for (std::size_t k = 0; k < levels_.size(); ++k) {
            const int failures = vote_.low + static_cast<int>(k);
            for (const HundredBits& bits : levels_[k])
                forEachNumber(bits.hundred, bits.at, [&out, failures](int n) {
                    *out++ = {n, failures};
                });
        }
        all.resize(static_cast<std::size_t>(out - all.data()));
        return all;
    }

  private:
    struct HundredBits {
        int hundred;
        Hundred at;
    };

    void list(int failures, int hundred, Hundred at) {
        // Counts outside the vote are dropped. For example, with vote {1,3}, zero-failure numbers
        // are never listed.
        if (vote_.contains(failures) && at.any())
            levels_[static_cast<std::size_t>(failures - vote_.low)].push_back({hundred, at});
    }

    VoteRange vote_;
    std::vector<std::vector<HundredBits>> levels_;
    std::size_t most_ = 0; // the survivors and kept numbers taken: at least those listed
};

} // namespace

NumberSet padSet(const std::array<QString, 5>& pads) {
    std::array<attr::DigitMask, 5> masks{};
    for (std::size_t i = 0; i < 5; ++i)
        masks[i] = padMask(pads[i]);
    Hundred endings;
    // The last two pads form one hundred-bit ending pattern. It is copied into every hundred
    // a·100+b·10+c that the first three pads allow, so each number is hundred·100 + ending.
    for (int d = 0; d < 10; ++d)
        for (int e = 0; e < 10; ++e)
            if (attr::inMask(masks[3], d) && attr::inMask(masks[4], e))
                endings.set(d * 10 + e);
    NumberSet set;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                if (attr::inMask(masks[0], a) && attr::inMask(masks[1], b) &&
                    attr::inMask(masks[2], c))
                    set.hundred(a * 100 + b * 10 + c) = endings;
    return set;
}

NumberSet candidateSet(const FilterPlan& plan) {
    NumberSet set = padSet(plan.pads);
    if (plan.resultLimit) {
        NumberSet listed;
        // Entries outside 0 to kNumbers−1 are ignored.
        for (int n : *plan.resultLimit)
            if (n >= 0 && n < kNumbers)
                listed.insert(n);
        set &= listed;
    }
    return set;
}

int tolerantUnits(const FilterPlan& plan) {
    int units = 0;
    for (const Check& c : plan.checks)
        units += c.tolerant ? c.units : 0;
    return units;
}

VoteRange voteRange(const FilterPlan& plan) {
    return voteRange(plan, tolerantUnits(plan));
}

VoteRange voteRange(const FilterPlan& plan, int tolerant) {
    // Without a vote the range is 0 to the tolerant units. With one, voteMin 2 and voteMax 5 with
    // 3 units give {2,3}.
    if (!plan.voteOn)
        return {0, tolerant};
    return {plan.voteMin, std::min(tolerant, plan.voteMax)};
}

FilterRun runFilter(const FilterPlan& plan, const FilterProgress& progress) {
    FilterRun run;
    ProgressSteps steps(progress);
    const auto cancelled = [&run] {
        run.cancelled = true;
        run.results.clear();
        return run;
    };
    if (!steps.report(1) || !steps.report(3))
        return cancelled();
    const NumberSet candidates = candidateSet(plan);
    if (!steps.report(5))
        return cancelled();

    // The rejecting checks first, so the tolerant ones count only what is left; the counters
    // reach just past the vote's ceiling, and a number going past it is dropped.
    std::vector<const Check*> rejecting;
    std::vector<const Check*> tolerant;
    std::vector<int> units;
    for (const Check& c : plan.checks) {
        (c.tolerant ? tolerant : rejecting).push_back(&c);
        if (c.tolerant)
            units.push_back(c.units);
    }
    std::vector<const Hundred*> tolerantPass(tolerant.size());
    std::vector<HundredBlock> tolerantScratch(tolerant.size());
    const VoteRange vote = voteRange(plan);
    VotedLists voted(vote);
    // The counters are sized by the vote's ceiling.
    FailureCounts counts(vote.high);
    HundredBlock scratch;
    for (int block = 0; block < kBlocks; ++block) {
        HundredBlock alive;
        std::copy_n(candidates.block(block), kHundredsPerBlock, alive.begin());
        bool any = anyOf(alive);
        HundredBlock kept{};
        // The keep list is taken from the candidates before any check runs, so a kept number
        // reaches the results even if the checks or the kill list drop it from alive.
        if (plan.keep && any) {
            const Hundred* keep = plan.keep.blockBits(block, scratch);
            for (int h = 0; h < kHundredsPerBlock; ++h)
                kept[static_cast<std::size_t>(h)] = keep[h] & alive[static_cast<std::size_t>(h)];
        }
        // Stops as soon as the block is empty.
        for (auto check = rejecting.begin(); check != rejecting.end() && any; ++check) {
            const Hundred* pass = (*check)->fill.blockBits(block, scratch);
            for (int h = 0; h < kHundredsPerBlock; ++h)
                alive[static_cast<std::size_t>(h)] &= pass[h];
            any = anyOf(alive);
        }
        // Cleared for each block, because take reads the counts for this block's hundreds.
        counts.clear();
        if (any && !tolerant.empty()) {
            for (std::size_t c = 0; c < tolerant.size(); ++c)
                tolerantPass[c] = tolerant[c]->fill.blockBits(block, tolerantScratch[c]);
            for (int h = 0; h < kHundredsPerBlock; ++h) {
                Hundred& a = alive[static_cast<std::size_t>(h)];
                // addFailures returns the numbers that went past the ceiling, and they leave
                // alive.
                a = a.without(counts.addFailures(h, a, tolerantPass, units));
            }
        }
        if (plan.kill && any) {
            const Hundred* kill = plan.kill.blockBits(block, scratch);
            for (int h = 0; h < kHundredsPerBlock; ++h)
                alive[static_cast<std::size_t>(h)] &= ~kill[h];
        }
        // 必出号 comes first, so a kept candidate is never rejected, killed or counted failing.
        for (int h = 0; h < kHundredsPerBlock; ++h)
            voted.take(block * kHundredsPerBlock + h, h, alive[static_cast<std::size_t>(h)],
                       kept[static_cast<std::size_t>(h)], counts);
        // Spreads the blocks over 5% to 90%: the last block reports 90.
        if (!steps.report(5 + 85 * (block + 1) / kBlocks))
            return cancelled();
    }
    if (!steps.report(86))
        return cancelled();

    run.results = voted.results();
    if (!steps.report(90))
        return cancelled();
    return run;
}

int failureShade(int failures) {
    // Failure counts outside 0 to 10 are clamped to the nearest end.
    return std::clamp(failures, 0, 10);
}

} // namespace pentad::filter
