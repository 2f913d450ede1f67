/*
 * Scores scheme variants over a fixed list of target draws: the constructor compiles once what no
 * knob changes (pads, the kept and killed sets, the checks of unturned rows, and each history
 * row's passing numbers at every target), and run adds the turned rows' checks compiled for the
 * variant. For each target, run counts the numbers the variant lists and whether the drawn number
 * is among them, keeping failure counts bit-sliced per hundred so the vote window is applied to
 * whole sets. Compiled checks of turned rows and intersections of rejecting history rows are
 * cached across runs, so a search that meets a setting again does not redo that work.
 */
#include "core/lab/variant_backtest.h"

#include "core/filter/catalogue.h"
#include "core/filter/condition_compiler.h"
#include "core/filter/failure_counts.h"
#include "core/filter/history_windows.h"

#include <algorithm>
#include <bit>

namespace pentad::lab {

using filter::Check;
using filter::ConditionSpec;
using filter::ControlRole;
using filter::FilterState;
using filter::Hundred;
using filter::NumberSet;
using filter::Syntax;

namespace {

// The checks with their fills made sets once, so every variant reads sets.
std::vector<Check> asSets(std::vector<Check> checks) {
    for (Check& c : checks)
        c.fill = c.fill.wholeSet();
    return checks;
}

// What a row's checks depend on in a state: its field, its tolerance box, its value boxes.
QString settingOf(const ConditionSpec& row, const FilterState& s) {
    // The unit separator keeps the field text apart from the tick bits, so two states share a key
    // only when text, tolerance tick and every choice tick agree.
    QString key = row.valueField.isEmpty() ? QString() : s.text(row.valueField);
    key += u'\x1f';
    if (!row.toleranceBox.isEmpty())
        key += s.checked(row.toleranceBox) ? u'1' : u'0';
    for (const filter::ControlSpec& c : row.controls)
        if (c.role == ControlRole::Choice)
            key += s.checked(c.name) ? u'1' : u'0';
    return key;
}

// The vote of a state over `tolerant` units.
filter::VoteRange voteOf(const FilterState& s, int tolerant) {
    // Found once, on the first call, and kept for every later call.
    static const ConditionSpec* const row = [] {
        for (const ConditionSpec* r : filter::Catalogue::instance().rows())
            if (r->syntax == Syntax::Vote)
                return r;
        return static_cast<const ConditionSpec*>(nullptr);
    }();
    // Only the vote fields of the plan are filled; voteRange turns them into the window of failure
    // counts over `tolerant` units.
    filter::FilterPlan plan;
    plan.voteOn = s.checked(row->enableBox);
    plan.voteMin = filter::comboValue(s, row->control(ControlRole::VoteLow)->name);
    plan.voteMax = filter::comboValue(s, row->control(ControlRole::VoteHigh)->name);
    return filter::voteRange(plan, tolerant);
}

bool tolerantIn(const ConditionSpec& row, const FilterState& s) {
    return !row.toleranceBox.isEmpty() && s.checked(row.toleranceBox);
}

} // namespace

VariantBacktest::VariantBacktest(const FilterState& scheme,
                                 const std::vector<const ConditionSpec*>& turned,
                                 std::span<const store::Draw> newestFirst,
                                 const std::vector<store::Draw>& targets) {
    const filter::FilterPlan plan = filter::compileFilter(scheme);
    pads_ = filter::padSet(plan.pads);
    if (plan.keep) {
        // Kept numbers count only where the pads allow them.
        kept_ = *plan.keep.wholeSet();
        kept_ &= pads_;
    }
    if (plan.kill)
        killed_ = *plan.kill.wholeSet();
    for (const ConditionSpec* row : filter::evaluationOrder()) {
        // History rows are handled through history_ below, since what passes them depends on the
        // place of each target.
        if (row->enableBox.isEmpty() || !scheme.checked(row->enableBox) ||
            row->syntax == Syntax::History)
            continue;
        // Checks of rows no knob turns are compiled once here; a turned row is compiled per
        // setting in checksOf.
        RowChecks r{row, std::find(turned.begin(), turned.end(), row) != turned.end(), {}, {}};
        if (!r.turned)
            r.checks = asSets(filter::compileCondition(scheme, *row));
        rows_.push_back(std::move(r));
    }

    const std::vector<filter::HistoryCheck> checks = filter::historyChecks(plan, scheme);
    // The history windows take draws oldest first, so the newest-first span is reversed, and
    // targetPlaces gives each target's place in that order.
    const std::vector<store::Draw> oldestFirst(newestFirst.rbegin(), newestFirst.rend());
    filter::HistoryWindows windows(checks, oldestFirst);
    for (const filter::HistoryCheck& h : checks)
        history_.push_back({plan.checks[h.check].row, {}});
    // At each target the windows move to its place and every history row records the numbers
    // passing it there, next to the drawn number, so drawn_ and every passes list share the target
    // index t.
    for (std::size_t place : filter::targetPlaces(oldestFirst, targets)) {
        windows.moveTo(place);
        for (std::size_t i = 0; i < checks.size(); ++i)
            history_[i].passes.push_back(windows.passes(i));
        drawn_.push_back(oldestFirst[place].number());
    }
}

const std::vector<Check>& VariantBacktest::checksOf(RowChecks& row, const FilterState& variant) {
    if (!row.turned)
        return row.checks;
    const QString setting = settingOf(*row.row, variant);
    // Each distinct setting of the row is compiled once and reused by any later variant with that
    // setting.
    auto at = row.bySetting.find(setting);
    if (at == row.bySetting.end())
        at = row.bySetting.emplace(setting, asSets(filter::compileCondition(variant, *row.row)))
                 .first;
    return at->second;
}

const std::vector<NumberSet>*
VariantBacktest::rejectedByHistory(const std::vector<const HistoryRow*>& rejecting) {
    if (rejecting.empty())
        return nullptr;
    // The key lists the rows' indices in history_, such as "0,2,"; rows are gathered in history_
    // order, so the same set of rows gives the same key.
    QString key;
    for (const HistoryRow* r : rejecting)
        key += QString::number(r - history_.data()) + u',';
    auto at = historyPasses_.find(key);
    if (at == historyPasses_.end()) {
        // Starts from all numbers at every target and keeps only those passing each rejecting row
        // there.
        std::vector<NumberSet> passes(drawn_.size(), NumberSet::all());
        for (std::size_t t = 0; t < drawn_.size(); ++t)
            for (const HistoryRow* r : rejecting)
                passes[t] &= r->passes[t];
        at = historyPasses_.emplace(key, std::move(passes)).first;
    }
    return &at->second;
}

VariantFigures VariantBacktest::run(const FilterState& variant) {
    // The numbers of the pads, not kept, not killed, passing every fixed rejecting check, and
    // their failures of the fixed tolerant checks.
    std::vector<const Check*> tolerant;
    NumberSet free = pads_;
    free.subtract(kept_);
    free.subtract(killed_);
    int units = 0;
    // Rejecting checks shrink free at once; tolerant ones are set aside with their units, the
    // weight a failure adds to the vote.
    for (RowChecks& row : rows_)
        for (const Check& c : checksOf(row, variant)) {
            if (c.tolerant) {
                tolerant.push_back(&c);
                units += c.units;
            } else
                free &= *c.fill.wholeSet();
        }
    std::vector<const HistoryRow*> rejectingHistory;
    std::vector<const HistoryRow*> tolerantHistory;
    for (const HistoryRow& h : history_)
        (tolerantIn(*h.row, variant) ? tolerantHistory : rejectingHistory).push_back(&h);
    // Each tolerant history row is one unit of the vote.
    const int historyUnits = static_cast<int>(tolerantHistory.size());
    units += historyUnits;
    const filter::VoteRange vote = voteOf(variant, units);
    // Enough bit planes to hold any count up to units: 5 units give 3 planes, counts 0..7; at
    // least one plane when there are no units.
    const int planes = std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(units))));

    // Per hundred with a free number: the fixed failures, bit-sliced, and for j tolerant
    // history rows failed the free numbers the vote lists.
    std::vector<NumberSet> counts(static_cast<std::size_t>(planes));
    std::vector<NumberSet> listedWith(static_cast<std::size_t>(historyUnits) + 1);
    std::vector<int> live;
    for (int h = 0; h < filter::kHundreds; ++h) {
        const Hundred among = free.hundred(h);
        if (!among.any())
            continue;
        live.push_back(h);
        const auto plane = [&counts, h](int k) -> Hundred& {
            return counts[static_cast<std::size_t>(k)].hundred(h);
        };
        for (const Check* c : tolerant)
            if (const Hundred fails = among & ~c->fill.wholeSet()->hundred(h); fails.any())
                filter::addSliced(planes, fails, c->units, plane);
        // listedWith[j] keeps the free numbers whose fixed failure count f lies within low - j ≤ f
        // ≤ high - j, so that j more history failures bring it into the window: window 1~3 with j
        // = 1 takes f from 0 to 2.
        for (int j = 0; j <= historyUnits; ++j)
            listedWith[static_cast<std::size_t>(j)].hundred(h) =
                among & ~filter::aboveSliced(planes, vote.high - j, plane) &
                filter::aboveSliced(planes, vote.low - j - 1, plane);
    }

    // Before each target: the free numbers that pass its rejecting history rows, listed by
    // the number of tolerant ones they fail.
    const std::vector<NumberSet>* historyPasses = rejectedByHistory(rejectingHistory);
    // When the window covers every count from 0 to units, each surviving number is listed whatever
    // it fails, so no counting is needed.
    const bool everyCount = vote.low <= 0 && vote.high >= units;
    // Kept numbers skip every check and count as 0 failures, so they are listed only when the
    // window holds 0.
    const int keptListed = vote.contains(0) ? kept_.count() : 0;
    const int historyPlanes =
        std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(historyUnits))));
    VariantFigures out;
    // 32 planes cover the bit width of any int count; only the first historyPlanes are cleared and
    // read.
    std::array<Hundred, 32> failed;
    const auto failedPlane = [&failed](int k) -> Hundred& {
        return failed[static_cast<std::size_t>(k)];
    };
    for (std::size_t t = 0; t < drawn_.size(); ++t) {
        int listed = keptListed;
        for (int h : live) {
            Hundred among = free.hundred(h);
            // Numbers failing any rejecting history row at this target drop out.
            if (historyPasses)
                among &= (*historyPasses)[t].hundred(h);
            if (!among.any())
                continue;
            if (everyCount) {
                listed += among.count();
                continue;
            }
            if (historyUnits == 0) {
                listed += (among & listedWith[0].hundred(h)).count();
                continue;
            }
            std::fill_n(failed.begin(), historyPlanes, Hundred{});
            for (const HistoryRow* r : tolerantHistory)
                if (const Hundred fails = among & ~r->passes[t].hundred(h); fails.any())
                    filter::addSliced(historyPlanes, fails, 1, failedPlane);
            Hundred shown;
            // A number is taken once, at the j equal to its tolerant history failures: above j - 1
            // and not above j.
            for (int j = 0; j <= historyUnits; ++j)
                shown |= listedWith[static_cast<std::size_t>(j)].hundred(h) &
                         ~filter::aboveSliced(historyPlanes, j, failedPlane) &
                         filter::aboveSliced(historyPlanes, j - 1, failedPlane);
            listed += (among & shown).count();
        }

        const int n = drawn_[t];
        bool hit = false;
        // A kept drawn number is a hit exactly when the window holds 0; one off the pads, killed
        // or failing a fixed rejecting check stays a miss.
        if (kept_.contains(n))
            hit = vote.contains(0);
        else if (free.contains(n)) {
            int failures = 0;
            // Rebuilds the drawn number's fixed failure count from its bit in each plane: bits in
            // planes 0 and 2 give 5.
            for (int k = 0; k < planes; ++k)
                failures |= static_cast<int>(counts[static_cast<std::size_t>(k)].contains(n)) << k;
            bool rejected = false;
            for (const HistoryRow* r : rejectingHistory)
                rejected = rejected || !r->passes[t].contains(n);
            for (const HistoryRow* r : tolerantHistory)
                failures += !r->passes[t].contains(n);
            hit = !rejected && vote.contains(failures);
        }
        // Per target the listed count and the hit, with totals kept alongside for the whole run.
        out.results.push_back(listed);
        out.hits.push_back(hit);
        out.totalResults += listed;
        out.hitCount += hit;
    }
    return out;
}

} // namespace pentad::lab
