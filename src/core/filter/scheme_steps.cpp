/*
 * Replays a filter plan to count what each unit does to the candidates. schemeSteps starts from
 * the pad set, narrows it by the result limit, and sets the 必出号 aside as kept. Each rejecting
 * check then intersects the alive set, while a tolerant check only adds its units to the failure
 * tally of each alive number. 必杀号 removes numbers from alive, and the vote keeps alive numbers
 * whose tally lies in the vote range. schemeStepsTable renders the steps and matches backtest
 * units by page and name.
 */
#include "core/filter/scheme_steps.h"

#include "core/filter/backtest.h"
#include "core/filter/catalogue.h"

#include <algorithm>
#include <map>

namespace pentad::filter {

namespace {

// The tolerated failures of every candidate, and the candidates the vote lists.
class FailureTally {
  public:
    // Each number in among but not in pass gains units failures; an entry written three times adds
    // 3 to a failed number's tally.
    void add(const NumberSet& among, const NumberSet& pass, int units) {
        NumberSet fails = among;
        fails.subtract(pass);
        for (int n : fails.numbers())
            failures_[static_cast<std::size_t>(n)] += units;
    }
    int at(int n) const { return failures_[static_cast<std::size_t>(n)]; }

  private:
    // One counter per number of the space, indexed by the number itself.
    std::vector<int> failures_ = std::vector<int>(kNumbers, 0);
};

// Counts the numbers in before that pass rejects.
int removed(const NumberSet& before, const NumberSet& pass) {
    NumberSet gone = before;
    gone.subtract(pass);
    return gone.count();
}

} // namespace

QString unitName(const Check& check) {
    // A check without a catalogue row is named 条件.
    QString name = check.row ? check.row->caption : QStringLiteral("条件");
    if (!check.entry.isEmpty())
        name += QStringLiteral("：") + check.entry;
    if (check.units > 1)
        name += QStringLiteral(" ×%1").arg(check.units);
    return name;
}

QString unitPage(const Check& check) {
    // The page is found by address comparison, so check.row must point into the catalogue's own
    // conditions; any other pointer gives an empty page.
    if (check.row)
        for (const GroupBoxSpec& g : Catalogue::instance().groupBoxes())
            for (const ConditionSpec& row : g.conditions)
                if (&row == check.row)
                    return pageCaption(g.page);
    return {};
}

SchemeSteps schemeSteps(const FilterPlan& plan) {
    SchemeSteps out;
    const NumberSet pads = padSet(plan.pads);
    const NumberSet candidates = candidateSet(plan);
    // The pads row starts 剩余 at the pad set's size and has no exclusion counts.
    out.steps.push_back(
        {{}, QStringLiteral("选号范围（万千百十个）"), false, {}, {}, pads.count(), {}});
    if (plan.resultLimit)
        out.steps.push_back({{},
                             QStringLiteral("根据结果"),
                             false,
                             removed(pads, candidates),
                             removed(pads, candidates),
                             candidates.count(),
                             {}});
    NumberSet kept;
    if (plan.keep) {
        // Kept numbers are limited to the candidates. They bypass every rejecting check but still
        // count toward 剩余 through left().
        kept = *plan.keep.wholeSet();
        kept &= candidates;
        out.steps.push_back({{},
                             QStringLiteral("必出号"),
                             false,
                             {},
                             {},
                             candidates.count(),
                             QStringLiteral("保留 %1 注").arg(kept.count())});
    }
    // The candidates that are not kept, as the rejecting units leave them.
    NumberSet alive = candidates;
    alive.subtract(kept);
    // 剩余 at any step is alive united with kept, so a number in both is counted once.
    const auto left = [&] {
        NumberSet all = alive;
        all |= kept;
        return all.count();
    };
    FailureTally failures;
    for (const Check& check : plan.checks) {
        const SharedSet pass = check.fill.wholeSet();
        // 单独排除 is measured against all candidates, independent of earlier rows; for a tolerant
        // check it counts failures, and 依次排除 stays empty.
        SchemeStep step{unitPage(check),
                        unitName(check),
                        check.tolerant,
                        removed(candidates, *pass),
                        {},
                        0,
                        {}};
        if (check.tolerant)
            failures.add(alive, *pass, check.units);
        else {
            step.inTurn = removed(alive, *pass);
            alive &= *pass;
        }
        step.left = left();
        out.steps.push_back(step);
    }
    if (plan.kill) {
        // alone counts the kill numbers among the candidates and inTurn only those still alive.
        // Kept numbers are not subtracted, so a killed number that is also kept stays in 剩余.
        const SharedSet kill = plan.kill.wholeSet();
        NumberSet inSpace = candidates;
        inSpace &= *kill;
        NumberSet killed = alive;
        killed &= *kill;
        alive.subtract(*kill);
        out.steps.push_back(
            {{}, QStringLiteral("必杀号"), false, inSpace.count(), killed.count(), left(), {}});
    }
    if (plan.voteOn) {
        const VoteRange vote = voteRange(plan);
        NumberSet listed;
        // An alive number is listed when its total tolerated failures fall inside the vote range.
        for (int n : alive.numbers())
            if (vote.contains(failures.at(n)))
                listed.insert(n);
        // Kept numbers were never tallied, so their count is 0 and they survive only if the range
        // includes 0. kept is cleared afterwards because listed now holds them.
        if (vote.contains(0))
            listed |= kept;
        // The vote row's 依次排除 is 剩余 before the vote minus the count after it.
        const int before = left();
        alive = listed;
        kept = NumberSet();
        out.steps.push_back({{},
                             QStringLiteral("容错总数"),
                             false,
                             {},
                             before - alive.count(),
                             alive.count(),
                             QStringLiteral("%1 ≤ 容错 ≤ %2").arg(vote.low).arg(vote.high)});
    }
    out.results = left();
    return out;
}

analysis::Table schemeStepsTable(const SchemeSteps& steps, const Backtest* recent) {
    std::vector<analysis::Column> columns{
        {QStringLiteral("序号"), 40},     {QStringLiteral("页"), 48},
        {QStringLiteral("条件"), 220},    {QStringLiteral("容错"), 40},
        {QStringLiteral("单独排除"), 64}, {QStringLiteral("依次排除"), 64},
        {QStringLiteral("剩余"), 64}};
    // Backtest units are keyed by the same (page, name) pair the steps carry; for a duplicate
    // pair, emplace keeps the first unit.
    std::map<std::pair<QString, QString>, const BacktestUnit*> units;
    if (recent) {
        // The pass-rate column exists only with a backtest and is headed with its tested count,
        // e.g. 近30期通过率.
        columns.emplace_back(QStringLiteral("近%1期通过率").arg(recent->summary.tested), 85);
        for (const BacktestUnit& unit : recent->units)
            units.emplace(std::pair(unit.page, unit.name), &unit);
    }
    columns.emplace_back(QStringLiteral("说明"), 120);
    analysis::Table table(std::move(columns));
    // The note column is always last, so its index moves by one depending on the pass-rate column.
    const int noteColumn = table.columnCount() - 1;
    const auto number = [](const std::optional<int>& v) {
        return v ? QString::number(*v) : QString();
    };
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        const SchemeStep& s = steps.steps[i];
        const int row = table.addRow();
        table.setText(row, 0, QString::number(i + 1));
        table.setText(row, 1, s.page);
        table.setText(row, 2, s.name);
        table.setText(row, 3, s.tolerant ? QStringLiteral("是") : QString());
        table.setText(row, 4, number(s.alone));
        table.setText(row, 5, number(s.inTurn));
        table.setText(row, 6, QString::number(s.left));
        // A step with no unit of the same page and name leaves the pass-rate cell empty. Without a
        // backtest, units is empty and column 7 is never written here.
        if (const auto unit = units.find(std::pair(s.page, s.name)); unit != units.end())
            table.setText(row, 7, passRateText(*unit->second));
        table.setText(row, noteColumn, s.note);
    }
    return table;
}

} // namespace pentad::filter
