#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/engine.h"
#include "core/filter/filter_state.h"
#include "core/filter/history_fills.h"
#include "core/store/draw.h"

#include <span>
#include <vector>

// The history rows of a scheme run as if before each of a run of stored draws: each row's
// window of latest draws moves along the store (oldest first) from target to target, so a
// move by one draw costs two draws' keys.
namespace pentad::filter {

// A history check of a plan and the window its row asks for.
struct HistoryCheck {
    std::size_t check;
    Relation relation;
    int window;
};

// The history checks of a plan compiled from the scheme.
std::vector<HistoryCheck> historyChecks(const FilterPlan& plan, const FilterState& scheme);

// The places of the targets among the stored draws (oldest first), ascending; a target that
// is not stored has none.
std::vector<std::size_t> targetPlaces(const std::vector<store::Draw>& oldestFirst,
                                      const std::vector<store::Draw>& targets);

class HistoryWindows {
  public:
    HistoryWindows(const std::vector<HistoryCheck>& checks,
                   std::span<const store::Draw> oldestFirst);

    // Every window ends just before position t of the stored draws.
    void moveTo(std::size_t t);
    // The numbers that pass history check i (in the order given) before the target.
    const NumberSet& passes(std::size_t i) const { return marks_[i].passes(); }

  private:
    const std::vector<HistoryCheck>& checks_;
    std::span<const store::Draw> all_;
    std::vector<HistoryMarks> marks_;
    bool started_ = false;
    std::size_t at_ = 0;
};

} // namespace pentad::filter
