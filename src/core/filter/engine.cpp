#include "core/filter/engine.h"

#include "core/filter/failure_counts.h"
#include "core/filter/position_pads.h"

#include <algorithm>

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
    return voteRange(plan, tolerantUnits(plan));
}

VoteRange voteRange(const FilterPlan& plan, int tolerant) {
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
