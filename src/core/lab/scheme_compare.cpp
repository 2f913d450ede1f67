/*
 * Backtests several filter schemes over the same target draws and turns each backtest into a row
 * of figures set against what chance gives with the same bets. compareSchemes runs every scheme in
 * one runBacktests pass. When ensembles are asked for, a per-target callback records how many
 * numbers at least 1 .. K schemes list, and ensembleBacktests then builds one backtest per m from
 * those counts and the schemes' hits. schemeFigures reduces a backtest to a SchemeFigures row. The
 * FigureColumn constants pair each figure's heading, width and formatter, and figuresTable lays
 * out any chosen list of them.
 */
#include "core/lab/scheme_compare.h"

#include "core/lab/chance.h"
#include "core/lab/ensemble.h"

#include <algorithm>
#include <array>

namespace pentad::lab {

using namespace filter;

namespace {

// The result count of each draw, in draw order; the chance functions read these as the bets of
// each draw.
std::vector<int> countsOf(const Backtest& backtest) {
    std::vector<int> counts;
    counts.reserve(backtest.draws.size());
    for (const BacktestDraw& d : backtest.draws)
        counts.push_back(d.results);
    return counts;
}

// A run counter is reset by each hit and raised by each miss. For example, hit, miss, miss, hit,
// miss gives runs 0, 1, 2, 0, 1, so the longest is 2.
int longestMissOf(const Backtest& backtest) {
    int longest = 0;
    int run = 0;
    for (const BacktestDraw& d : backtest.draws) {
        run = d.hit ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The ensembles as backtests: per target the count at least m schemes list, and a hit when at
// least m of the schemes hit.
std::vector<Backtest> ensembleBacktests(const std::vector<Backtest>& schemes,
                                        const std::vector<std::vector<int>>& listed,
                                        int prizePerBet) {
    // Entry m - 1 holds the ensemble of at least m schemes. Schemes must be non-empty and share
    // the same draws in the same order, because draw i of the first scheme gives the period and
    // number while draw i is read from every scheme. Each listed[i] needs at least K counts.
    std::vector<Backtest> ensemble(schemes.size());
    for (std::size_t i = 0; i < schemes.front().draws.size(); ++i) {
        const BacktestDraw& drawn = schemes.front().draws[i];
        // The number of schemes that hit draw i. With 3 schemes and 2 hits, the ensembles for m =
        // 1 and 2 hit, and the one for m = 3 misses.
        const auto hits = std::count_if(schemes.begin(), schemes.end(),
                                        [i](const Backtest& b) { return b.draws[i].hit; });
        for (std::size_t m = 1; m <= ensemble.size(); ++m) {
            BacktestDraw d;
            d.period = drawn.period;
            d.number = drawn.number;
            d.results = listed[i][m - 1];
            d.hit = hits >= static_cast<std::ptrdiff_t>(m);
            ensemble[m - 1].draws.push_back(std::move(d));
        }
    }
    // Each ensemble is summarised from its built draws with the schemes' prize, so its cost and
    // prize follow from those counts and hits alone.
    for (Backtest& b : ensemble)
        b.summary = summarize(b.draws, prizePerBet);
    return ensemble;
}

// The share is a fraction, so 0.1234 becomes "12.34%".
QString percentText(double share) {
    return QString::asprintf("%.2f%%", 100 * share);
}

// The plain function pointer takes the captureless lambdas below.
struct FigureColumn {
    QString heading;
    int width;
    QString (*text)(const SchemeFigures&);
};

const FigureColumn kName{QStringLiteral("方案"), 120,
                         [](const SchemeFigures& f) { return f.name; }};
const FigureColumn kTested{QStringLiteral("回测期数"), 64, [](const SchemeFigures& f) {
                               return QString::number(f.summary.tested);
                           }};
const FigureColumn kHits{QStringLiteral("中奖期数"), 64,
                         [](const SchemeFigures& f) { return QString::number(f.summary.hits); }};
const FigureColumn kHitRate{QStringLiteral("中奖率"), 64, [](const SchemeFigures& f) {
                                return percentText(f.summary.hitRate());
                            }};
const FigureColumn kMeanResults{QStringLiteral("平均注数"), 72, [](const SchemeFigures& f) {
                                    return QString::asprintf("%.2f", f.summary.meanResults);
                                }};
const FigureColumn kCost{QStringLiteral("投注金额"), 80,
                         [](const SchemeFigures& f) { return QString::number(f.summary.cost); }};
const FigureColumn kPrize{QStringLiteral("中奖金额"), 80,
                          [](const SchemeFigures& f) { return QString::number(f.summary.prize); }};
const FigureColumn kNet{QStringLiteral("盈亏"), 80,
                        [](const SchemeFigures& f) { return QString::number(f.summary.net()); }};
const FigureColumn kLongestMiss{QStringLiteral("最长连错"), 64, [](const SchemeFigures& f) {
                                    return QString::number(f.longestMiss);
                                }};
const FigureColumn kExpectation{QStringLiteral("随机期望"), 64, [](const SchemeFigures& f) {
                                    return QString::asprintf("%.2f", f.expectation);
                                }};
const FigureColumn kRatio{QStringLiteral("倍率"), 56, [](const SchemeFigures& f) {
                              return ratioText(f.summary.hits, f.expectation);
                          }};
const FigureColumn kSignificance{QStringLiteral("显著性"), 64, [](const SchemeFigures& f) {
                                     return significanceText(f.significance);
                                 }};

// The array is indexed by the Figure's underlying value, so its order must follow the enum's
// declaration order, with one entry per enumerator. A new Figure needs an entry here in the same
// position.
const FigureColumn& columnOf(Figure figure) {
    static const std::array<const FigureColumn*, 12> kColumns = {
        &kName,  &kTested, &kHits,        &kHitRate,     &kMeanResults, &kCost,
        &kPrize, &kNet,    &kLongestMiss, &kExpectation, &kRatio,       &kSignificance};
    return *kColumns[static_cast<std::size_t>(figure)];
}

// One row per SchemeFigures in the given order. Column c is both the heading's position and the
// text's, so the two always line up.
analysis::Table figuresTable(const std::vector<SchemeFigures>& rows,
                             const std::vector<FigureColumn>& columns) {
    std::vector<analysis::Column> headings;
    for (const FigureColumn& c : columns)
        headings.emplace_back(c.heading, c.width);
    analysis::Table table(std::move(headings));
    for (const SchemeFigures& figures : rows) {
        const int row = table.addRow();
        for (std::size_t c = 0; c < columns.size(); ++c)
            table.setText(row, static_cast<int>(c), columns[c].text(figures));
    }
    return table;
}

} // namespace

// These three accessors let other tables, such as the tuning table, take their text, headings and
// widths from the same columns as the comparison table.
QString figureText(Figure figure, const SchemeFigures& row) {
    return columnOf(figure).text(row);
}

QString figureHeading(Figure figure) {
    return columnOf(figure).heading;
}

int figureWidth(Figure figure) {
    return columnOf(figure).width;
}

// The per-draw counts give the hits that chance expects with the same bets, and the chance of at
// least the hits the backtest actually scored.
SchemeFigures schemeFigures(const QString& name, const Backtest& backtest) {
    const std::vector<int> counts = countsOf(backtest);
    return {name, backtest.summary, longestMissOf(backtest), chanceExpectation(counts),
            chanceOfAtLeast(counts, backtest.summary.hits)};
}

SchemeComparison compareSchemes(const std::vector<FilterState>& schemes,
                                std::span<const store::Draw> newestFirst,
                                const std::vector<store::Draw>& targets, int prizePerBet,
                                bool withEnsemble, const BacktestProgress& progress, int threads) {
    SchemeComparison out;
    // Per target: how many numbers at least 1 .. K of the schemes list.
    std::vector<std::vector<int>> listed(withEnsemble ? targets.size() : 0);
    TargetRuns tally;
    if (withEnsemble)
        tally = [&listed](std::size_t target, std::span<const FilterRun> runs) {
            listed[target] = listedByAtLeast(runs);
        };
    out.schemes =
        runBacktests(schemes, newestFirst, targets, prizePerBet, progress, threads, tally);
    // The first refused scheme ends the comparison at once, with its index and message, no
    // cancellation flag and no ensembles.
    for (std::size_t k = 0; k < out.schemes.size(); ++k)
        if (!out.schemes[k].refusal.isEmpty()) {
            out.refused = k;
            out.refusal = out.schemes[k].refusal;
            return out;
        }
    // Cancellation is read from the first backtest alone. An empty list counts as not cancelled.
    out.cancelled = !out.schemes.empty() && out.schemes.front().cancelled;
    // Ensembles are built only for a run that completed. The non-empty check is required because
    // ensembleBacktests reads the first scheme.
    if (withEnsemble && !out.cancelled && !out.schemes.empty())
        out.ensemble = ensembleBacktests(out.schemes, listed, prizePerBet);
    return out;
}

analysis::Table comparisonTable(const std::vector<SchemeFigures>& rows) {
    return figuresTable(rows, {kName, kTested, kHits, kHitRate, kMeanResults, kCost, kPrize, kNet,
                               kLongestMiss, kExpectation, kRatio, kSignificance});
}

// The name column is copied with a new heading. Tested draws, cost, prize, net and longest miss
// are left out.
analysis::Table ensembleTable(const std::vector<SchemeFigures>& rows) {
    FigureColumn ensemble = kName;
    ensemble.heading = QStringLiteral("组合");
    return figuresTable(
        rows, {ensemble, kHits, kHitRate, kMeanResults, kExpectation, kRatio, kSignificance});
}

} // namespace pentad::lab
