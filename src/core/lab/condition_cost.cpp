/*
 * Turns a backtest's per-draw counts, taken with each vote unit switched off, into one cost row
 * per unit, then lays those rows out as a four-column table.
 */
#include "core/lab/condition_cost.h"

#include "core/filter/number_tables.h"

#include <algorithm>

namespace pentad::lab {

using namespace filter;

std::vector<UnitCost> unitCosts(const Backtest& backtest) {
    std::vector<UnitCost> costs;
    const auto& draws = backtest.draws;
    // Every draw must hold one result count per unit. Without that, or without any draws, the list
    // is empty.
    const bool counted = std::all_of(draws.begin(), draws.end(), [&](const BacktestDraw& d) {
        return d.resultsWithout.size() == backtest.units.size();
    });
    if (draws.empty() || !counted)
        return costs;
    for (std::size_t u = 0; u < backtest.units.size(); ++u) {
        UnitCost cost{backtest.units[u].page, backtest.units[u].name, 0, 0, {}};
        long long saved = 0;
        for (const BacktestDraw& d : draws) {
            // Each draw adds +1 when only the run without the unit hits, and -1 when only the run
            // with it hits.
            cost.moreHits += int(d.hitWithout[u]) - int(d.hit);
            saved += d.resultsWithout[u] - d.results;
        }
        cost.meanSaved = double(saved) / double(draws.size());
        // The saved bets would have hit saved / 100000 times by chance.
        if (saved > 0)
            cost.perBet = cost.moreHits * double(kNumbers) / double(saved);
        costs.push_back(std::move(cost));
    }
    // A stable sort keeps the backtest's unit order among ties.
    std::stable_sort(costs.begin(), costs.end(), [](const UnitCost& a, const UnitCost& b) {
        return a.moreHits != b.moreHits ? a.moreHits > b.moreHits : a.meanSaved < b.meanSaved;
    });
    return costs;
}

analysis::Table unitCostTable(const std::vector<UnitCost>& costs) {
    analysis::Table table({{QStringLiteral("条件"), 220},
                           {QStringLiteral("多中期数"), 64},
                           {QStringLiteral("平均省注"), 72},
                           {QStringLiteral("每注代价"), 72}});
    for (const UnitCost& c : costs) {
        const int row = table.addRow();
        table.setText(row, 0, c.name);
        table.setText(row, 1, QString::number(c.moreHits));
        table.setText(row, 2, QString::asprintf("%.1f", c.meanSaved));
        table.setText(row, 3,
                      c.perBet ? QString::asprintf("%.2f", *c.perBet) : QStringLiteral("—"));
    }
    return table;
}

} // namespace pentad::lab
