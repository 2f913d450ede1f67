#pragma once

#include "core/filter/engine.h"
#include "core/filter/filter_state.h"
#include "core/store/draw.h"

#include <map>
#include <span>
#include <vector>

// What the backtest gives for many variants of one scheme before the same targets, without a
// filter run per target: only the rows a variant turns are compiled again, the history rows'
// sets before each target are made once, and a variant's count before a target combines the
// sets of the fixed rows (made once per variant) with the target's history sets.
namespace pentad::lab {

struct VariantFigures {
    std::vector<int> results; // per target, oldest first: the count the run lists
    std::vector<bool> hits;   // per target: the drawn number is among them
    long long totalResults = 0;
    int hitCount = 0;
};

class VariantBacktest {
  public:
    // `turned`: the rows whose settings variants may change; `newestFirst` the stored draws
    // the backtest may read (every target's history comes from the draws before it).
    VariantBacktest(const filter::FilterState& scheme,
                    const std::vector<const filter::ConditionSpec*>& turned,
                    std::span<const store::Draw> newestFirst,
                    const std::vector<store::Draw>& targets);

    // The figures of a variant that differs from the scheme only in the turned rows and the
    // vote. The same as runBacktest gives for it.
    VariantFigures run(const filter::FilterState& variant);

    std::size_t draws() const { return drawn_.size(); }

  private:
    struct RowChecks {
        const filter::ConditionSpec* row = nullptr;
        bool turned = false;
        std::vector<filter::Check> checks;            // fixed rows
        std::map<QString, std::vector<filter::Check>> // turned rows: per setting
            bySetting;
    };
    struct HistoryRow {
        const filter::ConditionSpec* row = nullptr;
        std::vector<filter::NumberSet> passes; // per target
    };

    const std::vector<filter::Check>& checksOf(RowChecks& row, const filter::FilterState& variant);
    // Per target the numbers that pass every one of the rejecting history rows (made once
    // per choice of rows); null when there is none.
    const std::vector<filter::NumberSet>*
    rejectedByHistory(const std::vector<const HistoryRow*>& rejecting);

    std::vector<RowChecks> rows_; // the enabled rows but the history ones, in evaluation order
    std::vector<HistoryRow> history_;
    std::map<QString, std::vector<filter::NumberSet>> historyPasses_;
    filter::NumberSet pads_;
    filter::NumberSet kept_;   // 必出号 among the pads
    filter::NumberSet killed_; // 必杀号
    std::vector<int> drawn_;   // per target
};

} // namespace pentad::lab
