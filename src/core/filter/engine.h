#pragma once

#include "core/filter/number_tables.h"

#include <QString>

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// The filter run: the candidate space of the pads (optionally limited to earlier results),
// every check over the whole space, then the failure vote that orders the survivors.
//
// A compiled check is the set of the numbers that pass it, one bit per number. The run walks
// the space a block of 1,000 numbers at a time: the candidates of a block are a few words,
// a rejecting check takes them a word at a time, a tolerant one adds its failures to counters
// kept bit by bit (bit k of every number's count in one word), and a block whose candidates
// are all rejected skips its remaining checks. The outcome is that of evaluating each
// candidate check by check: pass +2, tolerated failure +1, rejection removes it; 必出号 keeps a
// candidate with a full score before anything else, 必杀号 then removes it.
namespace pentad::filter {

struct ConditionSpec;

// A test of the numbers: the set of those that pass, made when the check is compiled, or a
// function giving a byte per number of a block (1 where the number passes). Either is read
// in either form.
class Fill {
  public:
    using Bytes = std::function<void(int block, PassBlock& out)>;

    Fill() = default;
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Fill> &&
             std::is_invocable_v<const F&, int, PassBlock&>) Fill(F bytes)
        : bytes_(std::move(bytes)) {} // NOLINT: a function over blocks is a Fill
    Fill(NumberSet set);              // NOLINT: so is a set
    Fill(SharedSet set);              // NOLINT

    explicit operator bool() const { return set_ || bytes_; }

    // 1 for every number of the block that passes.
    void operator()(int block, PassBlock& out) const;
    // The bits of the block's ten hundreds: the set's own, or `scratch` filled from the bytes.
    const Hundred* blockBits(int block, HundredBlock& scratch) const;
    // Whether one number passes.
    bool passes(int number) const;
    // The whole set (made from the bytes when the fill is a function).
    SharedSet wholeSet() const;

  private:
    SharedSet set_;
    Bytes bytes_;
};

// A condition, or the equal entries of a tolerant entry list: `units` vote units that pass
// or fail together. `row` and `entry` name it (the catalogue row, and for an entry of a
// tolerant entry list its text); a plan made by hand may leave them empty.
struct Check {
    Fill fill;
    bool tolerant = false;
    int units = 1;
    const ConditionSpec* row = nullptr;
    QString entry = {};
};

struct FilterPlan {
    std::array<QString, 5> pads;
    std::optional<std::vector<int>> resultLimit; // 根据结果: only these numbers are candidates
    Fill keep;                                   // 必出号: kept without failures
    Fill kill;                                   // 必杀号: removed
    std::vector<Check> checks;
    bool voteOn = false; // 容错总数
    int voteMin = 0;
    int voteMax = 0;
};

struct FilterResult {
    int number = 0;
    int failures = 0; // tolerated failures

    friend bool operator==(const FilterResult&, const FilterResult&) = default;
};

// Percentages as the run advances: 1, 3, 5, then up to 90 through the checks. Returning
// false cancels the run.
using FilterProgress = std::function<bool(int percent)>;

struct FilterRun {
    std::vector<FilterResult> results; // by tolerated failures, then by number
    bool cancelled = false;
};

FilterRun runFilter(const FilterPlan& plan, const FilterProgress& progress = {});

// The candidate space of five pad texts (万..个) as a set.
NumberSet padSet(const std::array<QString, 5>& pads);

// The candidates of a plan: the pad space, limited to the listed results in 根据结果 mode.
NumberSet candidateSet(const FilterPlan& plan);

// The vote's range of tolerated failures: a survivor is listed when its failures lie in
// [low, high] (none when low > high).
struct VoteRange {
    int low = 0;
    int high = 0;
    bool contains(int failures) const { return failures >= low && failures <= high; }
};
VoteRange voteRange(const FilterPlan& plan);
// The same range when the tolerant checks hold `tolerant` units (one of them switched off).
VoteRange voteRange(const FilterPlan& plan, int tolerant);

// All vote units of the tolerant checks.
int tolerantUnits(const FilterPlan& plan);

// The shading index of a result with f tolerated failures: 0 (white) for none, else min(f, 10).
int failureShade(int failures);

} // namespace pentad::filter
