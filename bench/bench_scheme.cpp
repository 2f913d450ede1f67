// The scheme check over the real history: the backtest of the realistic scheme of
// bench_filter before the newest 1,000 draws and before every stored draw (on every core,
// so wall-clock time is what counts), and the step counts of the same scheme.

#include "bench_main.h"
#include "filter_schemes.h"
#include "real_history.h"

#include "core/filter/backtest.h"
#include "core/filter/condition_compiler.h"
#include "core/filter/filter_request.h"
#include "core/filter/scheme_steps.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace pentad;
using namespace pentad::filter;

namespace {

void backtestNewest(benchmark::State& bm, int draws) {
    bench::RealHistory& h = bench::realHistory();
    if (!h.loaded) {
        bm.SkipWithError("the real draw history is not here");
        return;
    }
    const auto& stored = h.store.newestFirst();
    const FilterState scheme = bench::realisticScheme();
    const auto targets = backtestTargets(stored, {draws, {}, {}}, nullptr);
    int hits = 0;
    for (auto _ : bm) {
        const Backtest b = runBacktest(scheme, stored, targets, kDefaultPrize);
        hits = b.summary.hits;
        benchmark::DoNotOptimize(hits);
    }
    bm.counters["draws"] = static_cast<double>(targets.size());
    bm.counters["hits"] = hits;
}

void BM_BacktestNewest1000(benchmark::State& bm) {
    backtestNewest(bm, 1000);
}
void BM_BacktestWholeHistory(benchmark::State& bm) {
    backtestNewest(bm, 1 << 30);
}

void BM_SchemeStepsRealistic(benchmark::State& bm) {
    bench::RealHistory& h = bench::realHistory();
    if (!h.loaded) {
        bm.SkipWithError("the real draw history is not here");
        return;
    }
    const FilterState scheme = bench::realisticScheme();
    const auto draws = historyOf(h.store.newestFirst());
    int results = 0;
    for (auto _ : bm) {
        results = schemeSteps(compileFilter(scheme, draws)).results;
        benchmark::DoNotOptimize(results);
    }
    bm.counters["results"] = results;
}

BENCHMARK(BM_BacktestNewest1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BacktestWholeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchemeStepsRealistic)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
