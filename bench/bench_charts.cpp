// How long each trend and statistics chart takes over the newest 1,300 draws of the real
// history, as the panels build them on a click.

#include "real_history.h"

#include "core/attributes/count_tables.h"
#include "core/chart/statistics_charts.h"
#include "core/chart/trend_charts.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace pentad;

namespace {

constexpr std::size_t kDraws = chart::kTrendDrawLimit;

bool historyMissing(benchmark::State& state) {
    if (bench::realHistory().loaded)
        return false;
    state.SkipWithError("the real draw history is not here");
    return true;
}

void BM_TrendChart(benchmark::State& state) {
    if (historyMissing(state))
        return;
    const store::DrawStore& store = bench::realHistory().store;
    const int code = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            chart::buildTrendChart(code, {}, store.newest(kDraws), store.newestFirst()));
}
BENCHMARK(BM_TrendChart)->ArgName("view")->DenseRange(0, 33)->Unit(benchmark::kMillisecond);

// The statistics views over the newest draws as a range, read as the panel reads its range.
void buildStatistics(benchmark::State& state, int code, const chart::RelationPair& pair) {
    const store::DrawStore& store = bench::realHistory().store;
    const auto newest = store.newest(kDraws);
    for (auto _ : state) {
        const std::vector<store::Draw> draws(newest.begin(), newest.end());
        const chart::StatisticsRange range{draws, store.newestFirst(),
                                           QString::number(draws.back().period),
                                           QString::number(draws.front().period)};
        benchmark::DoNotOptimize(chart::buildStatisticsView(code, range, pair));
    }
}

void BM_StatisticsChart(benchmark::State& state) {
    if (!historyMissing(state))
        buildStatistics(state, static_cast<int>(state.range(0)), {});
}
BENCHMARK(BM_StatisticsChart)->ArgName("view")->DenseRange(34, 45)->Unit(benchmark::kMillisecond);

// 万-千 of one draw, and 万-下期万, which finds each draw's predecessor in the history.
void BM_RelationTable(benchmark::State& state) {
    const bool nextDraw = state.range(0) != 0;
    if (!historyMissing(state))
        buildStatistics(state, chart::kRelationView, {0, nextDraw ? 0 : 1, nextDraw});
}
BENCHMARK(BM_RelationTable)->ArgName("nextDraw")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The count tables are enumerated once per run, at their first use; measure the builds.
    attr::countTable(attr::Counted::Sum);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
