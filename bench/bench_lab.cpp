// The scheme lab over the real history: the tuning of the realistic scheme of bench_filter,
// what every unit of it cost over the newest 300 draws, and four schemes compared before the
// newest 1,000 draws, with and without their ensembles (on every core, so wall-clock time is
// what counts).

#include "bench_main.h"
#include "filter_schemes.h"
#include "real_history.h"

#include "core/lab/condition_cost.h"
#include "core/lab/scheme_compare.h"
#include "core/lab/scheme_tuning.h"

#include <benchmark/benchmark.h>

using namespace pentad;

namespace {

void BM_UnitCostsRealistic300(benchmark::State& bm) {
    bench::RealHistory& h = bench::realHistory();
    if (!h.loaded) {
        bm.SkipWithError("the real draw history is not here");
        return;
    }
    const auto& stored = h.store.newestFirst();
    const auto targets = filter::backtestTargets(stored, {300, {}, {}}, nullptr);
    std::size_t units = 0;
    for (auto _ : bm) {
        const filter::Backtest b =
            filter::runBacktest(bench::realisticScheme(), stored, targets, filter::kDefaultPrize,
                                {}, 0, filter::SwitchedOff::Count);
        units = lab::unitCosts(b).size();
        benchmark::DoNotOptimize(units);
    }
    bm.counters["units"] = static_cast<double>(units);
}

void compareFour(benchmark::State& bm, bool withEnsemble) {
    bench::RealHistory& h = bench::realHistory();
    if (!h.loaded) {
        bm.SkipWithError("the real draw history is not here");
        return;
    }
    const auto& stored = h.store.newestFirst();
    const auto targets = filter::backtestTargets(stored, {1000, {}, {}}, nullptr);
    const auto schemes = bench::fourSchemes();
    int hits = 0;
    for (auto _ : bm) {
        const lab::SchemeComparison c =
            lab::compareSchemes(schemes, stored, targets, filter::kDefaultPrize, withEnsemble);
        std::vector<lab::SchemeFigures> rows;
        for (const filter::Backtest& b : c.schemes)
            rows.push_back(lab::schemeFigures({}, b));
        for (const filter::Backtest& b : c.ensemble)
            rows.push_back(lab::schemeFigures({}, b));
        hits = rows.back().summary.hits;
        benchmark::DoNotOptimize(hits);
    }
    bm.counters["last row's hits"] = hits;
}

void BM_CompareFourSchemes1000(benchmark::State& bm) {
    compareFour(bm, false);
}
void BM_CompareFourSchemesWithEnsemble1000(benchmark::State& bm) {
    compareFour(bm, true);
}

// 方案优化 of the realistic scheme: 2,000 variants over the 300 training draws before the
// newest 100 (tolerances, the vote, and the values of 和值, 跨度 and AC值), then the rows
// backtested over both spans.
void BM_TuneRealistic2000(benchmark::State& bm) {
    bench::RealHistory& h = bench::realHistory();
    if (!h.loaded) {
        bm.SkipWithError("the real draw history is not here");
        return;
    }
    const auto& stored = h.store.newestFirst();
    const auto draws = lab::tuningDraws(stored, {}, nullptr);
    const filter::FilterState scheme = bench::realisticScheme();
    const lab::TuningSpace space(scheme);
    lab::TuningOptions options;
    options.knobs = lab::defaultKnobChoice(space);
    for (std::size_t k = 0; k < space.knobs().size(); ++k)
        if (space.knobs()[k].kind == lab::KnobKind::Values &&
            QStringList({QStringLiteral("和值"), QStringLiteral("跨度"), QStringLiteral("AC值")})
                .contains(space.knobs()[k].name))
            options.knobs[k] = true;
    int evaluated = 0;
    for (auto _ : bm) {
        const lab::SchemeTuning tuning = lab::tuneScheme(scheme, space, stored, *draws, options);
        evaluated = tuning.evaluated;
        benchmark::DoNotOptimize(evaluated);
    }
    bm.counters["variants"] = evaluated;
}

BENCHMARK(BM_TuneRealistic2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_UnitCostsRealistic300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareFourSchemes1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareFourSchemesWithEnsemble1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
