#include "core/filter/switched_off.h"

#include "core/filter/failure_counts.h"

#include <algorithm>

namespace pentad::filter {

namespace {

// Numbers counted by their tolerated failures (index: failures).
using Tally = std::vector<int>;

void tally(const FailureCounts& counts, int h, Hundred among, Tally& into) {
    if (among.any())
        counts.byCount(h, among, [&into](int failures, Hundred at) {
            into[static_cast<std::size_t>(failures)] += at.count();
        });
}

// The numbers of the tally the vote lists when each has `fewer` failures less.
int listed(const Tally& numbers, VoteRange vote, int fewer = 0) {
    int total = 0;
    for (std::size_t f = 0; f < numbers.size(); ++f)
        total += vote.contains(static_cast<int>(f) - fewer) ? numbers[f] : 0;
    return total;
}

} // namespace

std::vector<int> resultsWithoutEach(const FilterPlan& plan) {
    const std::size_t checks = plan.checks.size();
    const int tolerant = tolerantUnits(plan);
    const NumberSet candidates = candidateSet(plan);
    const std::size_t levels = static_cast<std::size_t>(std::max(tolerant, 0)) + 1;
    // The numbers that are not kept, pass every rejecting check and are not killed; per check,
    // those of them failing it (a tolerant check), or the numbers that fail it and no other
    // rejecting check (a rejecting one).
    Tally survivors(levels);
    std::vector<Tally> failing(checks, Tally(levels));
    int kept = 0;

    FailureCounts counts(tolerant);
    std::vector<HundredBlock> scratch(checks);
    std::vector<const Hundred*> pass(checks);
    HundredBlock keepScratch;
    HundredBlock killScratch;
    for (int block = 0; block < kBlocks; ++block) {
        const Hundred* inSpace = candidates.block(block);
        const Hundred* keep = plan.keep ? plan.keep.blockBits(block, keepScratch) : nullptr;
        HundredBlock free{}; // the candidates not kept
        for (int h = 0; h < kHundredsPerBlock; ++h) {
            const Hundred k = keep ? keep[h] & inSpace[h] : Hundred{};
            kept += k.count();
            free[static_cast<std::size_t>(h)] = inSpace[h] & ~k;
        }
        if (!anyOf(free))
            continue;
        // Failed by one rejecting check at least, and by two at least.
        HundredBlock once{};
        HundredBlock twice{};
        for (std::size_t c = 0; c < checks; ++c) {
            if (plan.checks[c].tolerant)
                continue;
            pass[c] = plan.checks[c].fill.blockBits(block, scratch[c]);
            for (std::size_t h = 0; h < free.size(); ++h) {
                const Hundred fails = free[h] & ~pass[c][h];
                twice[h] |= once[h] & fails;
                once[h] |= fails;
            }
        }
        // The numbers a run without one check might list.
        const Hundred* kill = plan.kill ? plan.kill.blockBits(block, killScratch) : nullptr;
        HundredBlock open{};
        for (std::size_t h = 0; h < free.size(); ++h)
            open[h] = free[h] & ~twice[h] & (kill ? ~kill[h] : kAllEndings);
        if (!anyOf(open))
            continue;
        counts.clear();
        for (std::size_t c = 0; c < checks; ++c) {
            const Check& check = plan.checks[c];
            if (!check.tolerant)
                continue;
            pass[c] = check.fill.blockBits(block, scratch[c]);
            for (std::size_t h = 0; h < open.size(); ++h)
                if (const Hundred fails = open[h] & ~pass[c][h]; fails.any())
                    counts.add(static_cast<int>(h), fails, check.units);
        }
        for (std::size_t h = 0; h < open.size(); ++h) {
            const int at = static_cast<int>(h);
            const Hundred survived = open[h] & ~once[h];
            tally(counts, at, survived, survivors);
            for (std::size_t c = 0; c < checks; ++c)
                tally(counts, at,
                      (plan.checks[c].tolerant ? survived : open[h] & once[h]) & ~pass[c][h],
                      failing[c]);
        }
    }

    const VoteRange vote = voteRange(plan);
    std::vector<int> results;
    for (std::size_t c = 0; c < checks; ++c) {
        const Check& check = plan.checks[c];
        if (!check.tolerant) { // those failing only this check join the survivors
            results.push_back((vote.contains(0) ? kept : 0) + listed(survivors, vote) +
                              listed(failing[c], vote));
            continue;
        }
        // Those failing this check have its units of failures less, and the vote's range
        // follows the tolerant units left.
        const VoteRange without = voteRange(plan, tolerant - check.units);
        Tally passing = survivors;
        for (std::size_t f = 0; f < levels; ++f)
            passing[f] -= failing[c][f];
        results.push_back((without.contains(0) ? kept : 0) + listed(passing, without) +
                          listed(failing[c], without, check.units));
    }
    return results;
}

} // namespace pentad::filter
