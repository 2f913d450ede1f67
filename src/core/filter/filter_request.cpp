/*
 * Decides whether a filter request may run and turns it into a FilterPlan for runFilter. refusalOf
 * is asked first, and planOf compiles the state against at most kMaxHistoryWindow of the newest
 * draws.
 */
#include "core/filter/filter_request.h"

#include "core/filter/catalogue.h"
#include "core/filter/condition_compiler.h"

namespace pentad::filter {

namespace {

bool anySetEmpty(const FilterState& state, ClassFamily family) {
    const auto& fields = Catalogue::instance().classSets(family).controls;
    return std::any_of(fields.begin(), fields.end(),
                       [&state](const ControlSpec& c) { return state.text(c.name).isEmpty(); });
}

QString setsMissing(ClassFamily family) {
    switch (family) {
    case ClassFamily::Neighbour: return QStringLiteral("请设置邻孤传号码。");
    case ClassFamily::Repeat: return QStringLiteral("请设置复隔中号码。");
    }
    return {};
}

} // namespace

std::vector<attr::Digits> historyOf(std::span<const store::Draw> newestFirst) {
    std::vector<attr::Digits> digits;
    // first() must not exceed the span's size, so a store with fewer than 650 draws gives all of
    // them.
    for (const store::Draw& d :
         newestFirst.first(std::min<std::size_t>(newestFirst.size(), kMaxHistoryWindow)))
        digits.push_back(d.digits);
    return digits;
}

QString refusalOf(const FilterRequest& request) {
    const FilterState& s = request.state;
    // Refusals are checked in order and the first found is returned; a 根据结果 run needs at least one
    // listed result.
    if (request.byResults && request.results.empty())
        return QStringLiteral("只有在结果不为0的情况下才能使用该过滤方法。");
    // The group forms count the classes of every digit: all three sets must be there.
    for (const ConditionSpec* row : Catalogue::instance().rows())
        if (row->syntax == Syntax::ClassGroup && s.checked(row->enableBox) &&
            anySetEmpty(s, row->classFamily))
            return setsMissing(row->classFamily);
    return {};
}

FilterOutcome runFilterRequest(const FilterRequest& request, const FilterProgress& progress) {
    FilterOutcome outcome;
    outcome.refusal = refusalOf(request);
    // A refused request leaves run at its default: no results, not cancelled.
    if (!outcome.refusal.isEmpty())
        return outcome;
    outcome.run = runFilter(planOf(request), progress);
    return outcome;
}

FilterPlan planOf(const FilterRequest& request) {
    // draws is latest first, so cutting from the start keeps the newest; planOf does not consult
    // refusalOf itself.
    const std::size_t depth = std::min<std::size_t>(request.draws.size(), kMaxHistoryWindow);
    FilterPlan plan =
        compileFilter(request.state, {request.draws.begin(),
                                      request.draws.begin() + static_cast<std::ptrdiff_t>(depth)});
    if (request.byResults)
        plan.resultLimit = request.results;
    return plan;
}

} // namespace pentad::filter
