#pragma once

#include "core/filter/engine.h"
#include "core/filter/filter_state.h"
#include "core/store/draw.h"

#include <QString>

#include <span>
#include <vector>

// 方案组合: the numbers that at least m of K schemes list. m = 1 is the union of the schemes'
// results, m = K their intersection.
namespace pentad::lab {

// Entry m - 1: how many numbers at least m of the runs list, m = 1 .. the number of runs.
std::vector<int> listedByAtLeast(std::span<const filter::FilterRun> runs);

// The numbers at least m of the runs list, ascending.
std::vector<int> numbersListedByAtLeast(std::span<const filter::FilterRun> runs, int m);

// The name of the ensemble of at least m schemes: "至少 m 个".
QString ensembleName(int m);

struct EnsembleToday {
    QString refusal; // a scheme that cannot run: no results
    std::vector<filter::FilterResult> results;
};

// The ensemble "投注" would list now: each scheme run with the latest stored draws for its
// history rows (根据结果 is not used), the numbers at least m of them list, ascending and
// without failures.
EnsembleToday ensembleToday(const std::vector<filter::FilterState>& schemes,
                            std::span<const store::Draw> newestFirst, int m);

} // namespace pentad::lab
