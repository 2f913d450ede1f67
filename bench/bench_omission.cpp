// How long the omission views, the cold-state search and the history query take over the
// whole real history, as the panels build them on a click.

#include "real_history.h"

#include "core/analysis/cold_search.h"
#include "core/analysis/history_query.h"
#include "core/analysis/omission_report.h"
#include "core/attributes/count_tables.h"
#include "core/store/period_range.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace pentad;

namespace {

// The whole history, read from the store as the panels read their range on every build.
std::vector<store::Draw> wholeHistory() {
    return bench::realHistory().store.range(0, 9999999, store::Order::NewestFirst);
}

void BM_OmissionView(benchmark::State& state) {
    if (!bench::realHistory().loaded) {
        state.SkipWithError("the real draw history is not here");
        return;
    }
    const int code = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::buildOmissionReport(wholeHistory(), code));
}
BENCHMARK(BM_OmissionView)->ArgName("view")->DenseRange(68, 110)->Unit(benchmark::kMillisecond);

void BM_ColdSearch(benchmark::State& state) {
    if (!bench::realHistory().loaded) {
        state.SkipWithError("the real draw history is not here");
        return;
    }
    const analysis::CoolConditions conditions = analysis::defaultCoolConditions();
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::searchColdItems(wholeHistory(), conditions, nullptr));
}
BENCHMARK(BM_ColdSearch)->Unit(benchmark::kMillisecond);

// All four conditions ticked, each with two entries: the pass over the 100,000 numbers and
// the table of the matching draws.
void BM_HistoryQuery(benchmark::State& state) {
    if (!bench::realHistory().loaded) {
        state.SkipWithError("the real draw history is not here");
        return;
    }
    using analysis::QueryQuantity;
    const analysis::HistoryQuery query{
        {{QueryQuantity::Sum, QStringLiteral("54321|18,19,20,21,22;531|9,10;")},
         {QueryQuantity::Tail, QStringLiteral("54321|1,3,5;42|7;")},
         {QueryQuantity::OddCount, QStringLiteral("54321|2,3;21|1;")},
         {QueryQuantity::BigCount, QStringLiteral("54321|2,3;543|1,2;")}},
        state.range(0) ? analysis::QueryRelation::Any : analysis::QueryRelation::All};
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::queryHistory(bench::realHistory().store,
                                                        store::PeriodRange{0, 9999999}, query));
}
BENCHMARK(BM_HistoryQuery)->ArgName("any")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The count tables are enumerated once per run, at their first use; measure the builds.
    attr::countTable(attr::Counted::Sum);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
