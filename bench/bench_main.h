#pragma once

// The main function of a benchmark program: Qt's core application, then every benchmark.

#include "core/app/allocator_tuning.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace bench {

inline int runBenchmarks(int argc, char** argv) {
    pentad::app::keepLargeBlocksForReuse();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
