#pragma once

#include "core/filter/engine.h"

#include <vector>

// What a plan would list with one of its checks switched off: the condition unticked, or the
// entry of a tolerant entry list removed. All of them come from the checks' sets in one pass
// over the space, instead of a run per check.
namespace pentad::filter {

// Entry i: the result count of the plan without check i (the vote's range following the
// tolerant units that are left).
std::vector<int> resultsWithoutEach(const FilterPlan& plan);

} // namespace pentad::filter
