#include "core/filter/engine.h"

#include "core/filter/position_pads.h"

#include <algorithm>
#include <bit>

namespace pentad::filter {

Fill::Fill(NumberSet set) : set_(std::make_shared<const NumberSet>(std::move(set))) {}

Fill::Fill(SharedSet set) : set_(std::move(set)) {}

void Fill::operator()(int block, PassBlock& out) const {
    if (set_)
        unpackBlock(set_->block(block), out);
    else if (bytes_)
        bytes_(block, out);
    else
        out.fill(0);
}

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
        if (!progress_ || percent <= last_)
            return true;
        last_ = percent;
        return progress_(percent);
    }

  private:
    const FilterProgress& progress_;
    int last_ = -1;
};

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
        Hundred carry;
        for (int k = 0; k < planes_; ++k) {
            const Hundred bit = (units >> k) & 1 ? fails : Hundred{};
            Hundred& plane = planes_of(k)[static_cast<std::size_t>(h)];
            const Hundred sum = plane ^ bit ^ carry;
            carry = (plane & bit) | (plane & carry) | (bit & carry);
            plane = sum;
            if (!carry.any() && (units >> (k + 1)) == 0)
                break;
        }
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
    template <class F> void split(int h, Hundred among, int k, int count, F& f) const {
        if (!among.any())
            return;
        if (k < 0)
            return f(count, among);
        split(h, among & plane(k, h), k - 1, count | 1 << k, f);
        split(h, among & ~plane(k, h), k - 1, count, f);
    }

    HundredBlock& planes_of(int k) { return counts_[static_cast<std::size_t>(k)]; }
    const Hundred& plane(int k, int h) const {
        return counts_[static_cast<std::size_t>(k)][static_cast<std::size_t>(h)];
    }

    int planes_;
    std::array<HundredBlock, 32> counts_{};
};

bool anyOf(const HundredBlock& bits) {
    return std::any_of(bits.begin(), bits.end(), [](const Hundred& h) { return h.any(); });
}

// The survivors the vote keeps, one list per number of tolerated failures, each in number
// order as the blocks come.
class VotedLists {
  public:
    explicit VotedLists(VoteRange vote)
        : vote_(vote), lists_(static_cast<std::size_t>(std::max(0, vote.high - vote.low + 1))) {}

    // The survivors and the kept numbers of the block's hundred h (number `hundred`).
    void take(int hundred, int h, Hundred survivors, Hundred kept, const FailureCounts& counts) {
        const Hundred all = survivors | kept;
        if (lists_.empty() || !all.any())
            return;
        const auto into = [this](int f) {
            return [list = &lists_[level(f)]](int n) { list->push_back(n); };
        };
        if (counts.none(h)) { // no survivor has a failure
            if (vote_.contains(0))
                forEachNumber(hundred, all, into(0));
            return;
        }
        Hundred none = kept; // kept numbers count no failure
        counts.byCount(h, survivors & ~kept, [&](int f, Hundred at) {
            if (f == 0)
                none = none | at;
            else if (vote_.contains(f))
                forEachNumber(hundred, at, into(f));
        });
        if (vote_.contains(0))
            forEachNumber(hundred, none, into(0));
    }

    std::vector<FilterResult> results() const {
        std::size_t total = 0;
        for (const auto& list : lists_)
            total += list.size();
        std::vector<FilterResult> all;
        all.reserve(total);
        for (std::size_t k = 0; k < lists_.size(); ++k)
            for (int n : lists_[k])
                all.push_back({n, vote_.low + static_cast<int>(k)});
        return all;
    }

  private:
    std::size_t level(int f) const { return static_cast<std::size_t>(f - vote_.low); }

    VoteRange vote_;
    std::vector<std::vector<int>> lists_;
};

} // namespace

NumberSet padSet(const std::array<QString, 5>& pads) {
    std::array<attr::DigitMask, 5> masks{};
    for (std::size_t i = 0; i < 5; ++i)
        masks[i] = padMask(pads[i]);
    Hundred endings;
    for (int d = 0; d < 10; ++d)
        for (int e = 0; e < 10; ++e)
            if (attr::inMask(masks[3], d) && attr::inMask(masks[4], e))
                endings.set(d * 10 + e);
    NumberSet set;
    for (int h = 0; h < kHundreds; ++h)
        if (attr::inMask(masks[0], h / 100) && attr::inMask(masks[1], h / 10 % 10) &&
            attr::inMask(masks[2], h % 10))
            set.hundred(h) = endings;
    return set;
}

NumberSet candidateSet(const FilterPlan& plan) {
    NumberSet set = padSet(plan.pads);
    if (plan.resultLimit) {
        NumberSet listed;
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
    const int most = tolerantUnits(plan);
    if (!plan.voteOn)
        return {0, most};
    return {plan.voteMin, std::min(most, plan.voteMax)};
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

    VotedLists voted(voteRange(plan));
    FailureCounts counts(tolerantUnits(plan));
    HundredBlock scratch;
    for (int block = 0; block < kBlocks; ++block) {
        HundredBlock alive;
        std::copy_n(candidates.block(block), kHundredsPerBlock, alive.begin());
        bool any = anyOf(alive);
        HundredBlock kept{};
        if (plan.keep && any) {
            const Hundred* keep = plan.keep.blockBits(block, scratch);
            for (int h = 0; h < kHundredsPerBlock; ++h)
                kept[static_cast<std::size_t>(h)] = keep[h] & alive[static_cast<std::size_t>(h)];
        }
        counts.clear();
        for (std::size_t c = 0; c < plan.checks.size() && any; ++c) {
            const Check& check = plan.checks[c];
            const Hundred* pass = check.fill.blockBits(block, scratch);
            if (check.tolerant) {
                for (int h = 0; h < kHundredsPerBlock; ++h)
                    if (const Hundred fails = alive[static_cast<std::size_t>(h)] & ~pass[h];
                        fails.any())
                        counts.add(h, fails, check.units);
            } else {
                for (int h = 0; h < kHundredsPerBlock; ++h)
                    alive[static_cast<std::size_t>(h)] &= pass[h];
                any = anyOf(alive);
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
    return std::clamp(failures, 0, 10);
}

} // namespace pentad::filter
