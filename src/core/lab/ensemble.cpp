/*
 * Counts, for every number, how many of several filter runs list it, one block at a time. Tallies
 * and number lists are derived from those counts. ensembleToday runs each scheme on the stored
 * draws and keeps the numbers that at least m of the runs list.
 */
#include "core/lab/ensemble.h"

#include "core/filter/failure_counts.h"
#include "core/filter/filter_request.h"

namespace pentad::lab {

using namespace filter;

namespace {

// Calls f(hundred, listings, numbers) for the listed numbers of each hundred, grouped by how
// many of the runs list them.
template <class F> void byListings(std::span<const FilterRun> runs, F f) {
    // Each run's results are gathered into a set of its own. any is their union, so only numbers
    // that some run lists get grouped.
    std::vector<NumberSet> sets(runs.size());
    NumberSet any;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        for (const FilterResult& r : runs[k].results)
            sets[k].insert(r.number);
        any |= sets[k];
    }
    // A FailureCounts with one unit per run serves as a listing counter, each set adding 1 for
    // every number it holds.
    FailureCounts listings(static_cast<int>(runs.size()));
    for (int block = 0; block < kBlocks; ++block) {
        // The counts cover one block only, so they are cleared before each block.
        listings.clear();
        for (const NumberSet& set : sets)
            for (int h = 0; h < kHundredsPerBlock; ++h)
                if (const Hundred bits = set.block(block)[h]; bits.any())
                    listings.add(h, bits, 1);
        for (int h = 0; h < kHundredsPerBlock; ++h)
            listings.byCount(h, any.block(block)[h], [&](int count, Hundred at) {
                // The hundred passed on is global: block times kHundredsPerBlock plus h.
                f(block * kHundredsPerBlock + h, count, at);
            });
    }
}

} // namespace

std::vector<int> listedByAtLeast(std::span<const FilterRun> runs) {
    std::vector<int> atLeast(runs.size(), 0);
    byListings(runs, [&atLeast](int, int listings, Hundred at) {
        // A number listed by c runs counts toward every m from 1 to c. For example, with 3
        // listings it adds to entries 0, 1 and 2.
        for (int m = 1; m <= listings; ++m)
            atLeast[static_cast<std::size_t>(m - 1)] += at.count();
    });
    return atLeast;
}

std::vector<int> numbersListedByAtLeast(std::span<const FilterRun> runs, int m) {
    NumberSet listed;
    byListings(runs, [&listed, m](int hundred, int listings, Hundred at) {
        // Every grouped number has at least one listing, so an m of 1 or less gives the union.
        if (listings >= m)
            listed.hundred(hundred) |= at;
    });
    return listed.numbers();
}

QString ensembleName(int m) {
    return QStringLiteral("至少 %1 个").arg(m);
}

EnsembleToday ensembleToday(const std::vector<FilterState>& schemes,
                            std::span<const store::Draw> newestFirst, int m) {
    EnsembleToday today;
    std::vector<FilterRun> runs;
    for (const FilterState& scheme : schemes) {
        FilterRequest request;
        request.state = scheme;
        request.draws = historyOf(newestFirst);
        FilterOutcome outcome = runFilterRequest(request);
        // The first refusal ends the ensemble: results from the earlier schemes are dropped, and
        // no results are returned.
        if (!outcome.refusal.isEmpty()) {
            today.refusal = outcome.refusal;
            return today;
        }
        runs.push_back(std::move(outcome.run));
    }
    for (int n : numbersListedByAtLeast(runs, m))
        today.results.push_back({n, 0});
    return today;
}

} // namespace pentad::lab
