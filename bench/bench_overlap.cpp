// The intersection tool's work: 20 result files of 100,000 bets each (drawn at random, so
// they repeat and overlap as real schemes do; half in the plain layout, half in the report
// layout) read and combined in each way.

#include "bench_main.h"

#include "core/filter/bet_overlap.h"
#include "core/filter/result_file.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pentad::filter;

namespace {

// 20 files of 100,000 bets each give 2,000,000 bets to read and combine in every timed iteration.
constexpr int kFiles = 20;
constexpr int kBetsPerFile = 100000;

// The member dir is declared before paths, so the temporary directory exists before the
// constructor body writes into it. QTemporaryDir removes the directory and the files in it when
// the object is destroyed.
struct ResultFiles {
    ResultFiles() {
        // The fixed seed 27 produces the same bets on every run. bounded(100000) yields values
        // from 0 to 99999, so bets repeat within a file and overlap across files.
        QRandomGenerator random(27);
        for (int f = 0; f < kFiles; ++f) {
            std::vector<int> bets(kBetsPerFile);
            for (int& bet : bets)
                bet = static_cast<int>(random.bounded(100000));
            // Even f gives a .txt name and odd f an .rtf name, for example scheme0.txt and
            // scheme1.rtf. This splits the files ten and ten between the two layouts.
            const QString path =
                dir.filePath(QStringLiteral("scheme%1.%2")
                                 .arg(f)
                                 .arg(f % 2 == 0 ? QStringLiteral("txt") : QStringLiteral("rtf")));
            // Every file is written with the same period text and the current time.
            saveResultFile(path, bets, QStringLiteral("2026258"), QDateTime::currentDateTime(),
                           nullptr);
            paths << path;
        }
    }
    QTemporaryDir dir;
    QStringList paths;
};

// The function-local static writes the files once, on its first call. combineFiles makes that call
// before its timed loop, so the writing is never measured.
const ResultFiles& resultFiles() {
    static const ResultFiles files;
    return files;
}

void combineFiles(benchmark::State& bm, OverlapRule rule) {
    const QStringList& paths = resultFiles().paths;
    std::size_t kept = 0;
    for (auto _ : bm) {
        // Every iteration reads all 20 files from disk again, so the read is part of the measured
        // time. A failed read skips the benchmark.
        const auto lists = readBetLists(paths, nullptr);
        if (!lists) {
            bm.SkipWithError("the result files could not be read");
            return;
        }
        kept = combineBetLists(betsOfLists(*lists), rule).size();
        benchmark::DoNotOptimize(kept);
    }
    bm.counters["numbers"] = static_cast<double>(kept);
}

void BM_OverlapAll(benchmark::State& bm) {
    combineFiles(bm, {OverlapMode::All});
}
void BM_OverlapAny(benchmark::State& bm) {
    combineFiles(bm, {OverlapMode::Any});
}
void BM_OverlapFirstOnly(benchmark::State& bm) {
    combineFiles(bm, {OverlapMode::FirstOnly});
}
void BM_OverlapAtLeastHalf(benchmark::State& bm) {
    // AtLeast with kFiles / 2, that is 10 of the 20 files.
    combineFiles(bm, {OverlapMode::AtLeast, kFiles / 2});
}

BENCHMARK(BM_OverlapAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapAny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapFirstOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapAtLeastHalf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
