/*
 * Finds a plan's history checks and the window each one asks for, finds where target draws sit
 * among the stored draws, and keeps one HistoryMarks per check for a window that ends just before
 * a chosen place. Targets come out of targetPlaces in ascending place order. Moving through them
 * in that order lets moveTo add only the draws that entered each window and remove those that
 * left. A backward move, or a jump past the old window, rebuilds the marks from nothing.
 */
#include "core/filter/history_windows.h"

#include "core/filter/condition_compiler.h"
#include "core/filter/filter_request.h"

#include <algorithm>

namespace pentad::filter {

std::vector<HistoryCheck> historyChecks(const FilterPlan& plan, const FilterState& scheme) {
    std::vector<HistoryCheck> all;
    for (std::size_t i = 0; i < plan.checks.size(); ++i)
        if (const ConditionSpec* row = plan.checks[i].row; row && row->syntax == Syntax::History)
            all.push_back({i, row->relation,
                           std::clamp(comboValue(scheme, row->control(ControlRole::Window)->name),
                                      0, kMaxHistoryWindow)});
    return all;
}

std::vector<std::size_t> targetPlaces(const std::vector<store::Draw>& oldestFirst,
                                      const std::vector<store::Draw>& targets) {
    std::vector<std::size_t> places;
    for (const store::Draw& t : targets) {
        // The binary search by period only works if the store is ascending by period. A target
        // whose period is not stored adds no place.
        const auto at =
            std::lower_bound(oldestFirst.begin(), oldestFirst.end(), t.period,
                             [](const store::Draw& d, int period) { return d.period < period; });
        if (at != oldestFirst.end() && at->period == t.period)
            places.push_back(static_cast<std::size_t>(at - oldestFirst.begin()));
    }
    // Sorted so that the windows can be moved forward from target to target.
    std::sort(places.begin(), places.end());
    return places;
}

HistoryWindows::HistoryWindows(const std::vector<HistoryCheck>& checks,
                               std::span<const store::Draw> oldestFirst)
    : checks_(checks), all_(oldestFirst) {
    for (const HistoryCheck& h : checks_)
        marks_.emplace_back(h.relation);
}

void HistoryWindows::moveTo(std::size_t t) {
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        const std::size_t w = static_cast<std::size_t>(checks_[i].window);
        // from is the first draw of the new window. For example, t=10 and w=3 cover draws 7..9.
        // Near the start of the store the window is shorter.
        const std::size_t from = t > w ? t - w : 0;
        const std::size_t oldFrom = at_ > w ? at_ - w : 0;
        // This covers the first call, a move backwards, and a new window starting at or after the
        // old end at_.
        if (!started_ || t < at_ || from >= at_) { // the windows do not overlap: start again
            marks_[i] = HistoryMarks(checks_[i].relation);
            for (std::size_t j = from; j < t; ++j)
                marks_[i].add(all_[j].digits);
            continue;
        }
        // The windows overlap. Add the draws at_..t-1 that entered, then drop oldFrom..from-1 that
        // left. For example, at_=10, t=12, w=3 adds 10 and 11 and removes 7 and 8.
        for (std::size_t j = at_; j < t; ++j)
            marks_[i].add(all_[j].digits);
        for (std::size_t j = oldFrom; j < from; ++j)
            marks_[i].remove(all_[j].digits);
    }
    started_ = true;
    at_ = t;
}

} // namespace pentad::filter
