#pragma once

#include "core/filter/engine.h"
#include "core/filter/filter_state.h"

#include <vector>

// Turns the enabled rows of the catalogue in a filter state into the engine's plan, each
// value text parsed once, in evaluation order. History rows look at the first draws of
// `newestDraws` (latest first), as many as their window; fewer when fewer are given.
namespace pentad::filter {

// The catalogue's rows in evaluation order: the pages 1 to 10 as they show their group
// boxes, the history rows last. The outcome of a run does not depend on it; the
// step counts of a scheme list their units in it.
const std::vector<const ConditionSpec*>& evaluationOrder();

FilterPlan compileFilter(const FilterState& state,
                         const std::vector<attr::Digits>& newestDraws = {});

// The checks of one row as compileFilter makes them (none when its box is unticked, and none
// for the rows the run reads as options: the vote, 必出号, 必杀号).
std::vector<Check> compileCondition(const FilterState& state, const ConditionSpec& row,
                                    const std::vector<attr::Digits>& newestDraws = {});

// The value of a combo's selected item (a window or a vote limit); an index outside the
// list reads as the nearest item.
int comboValue(const FilterState& state, const QString& comboName);

} // namespace pentad::filter
