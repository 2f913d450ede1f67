#pragma once

#include "core/analysis/table.h"
#include "core/lab/scheme_compare.h"
#include "core/lab/tuning_search.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// 方案优化 from start to end: the draws split into a training span and a held-out span, the
// search on the training span alone, and the variants it found backtested as any scheme is,
// over both spans. The held-out draws are never given to the search; every figure shown is
// the ordinary backtest's.
namespace pentad::lab {

inline constexpr int kDefaultTrainingDraws = 300;
inline constexpr int kDefaultHeldOutDraws = 100;
inline constexpr std::size_t kMostTuningRows = 10; // the scheme and nine variants

struct TuningSpans {
    int training = kDefaultTrainingDraws;
    int heldOut = kDefaultHeldOutDraws;
};

struct TuningDraws {
    std::vector<store::Draw> training; // oldest first
    std::vector<store::Draw> heldOut;  // the newest draws, oldest first
    // The stored draws the search may read (newest first): all but the held-out ones.
    std::span<const store::Draw> searchable;
};

// Why the spans do not fit `stored` draws, empty when they do: the held-out span leaves one
// draw at least to train on, the training span lies before it.
QString heldOutDrawsError(int heldOut, std::size_t stored);
QString trainingDrawsError(int training, int heldOut, std::size_t stored);

// The spans over the stored draws; none, with the reason, when they do not fit.
std::optional<TuningDraws> tuningDraws(std::span<const store::Draw> newestFirst,
                                       const TuningSpans& spans, QString* error);

struct TuningRow {
    QString name;    // "原方案", "变体1" ..
    QString changes; // against the scheme
    filter::FilterState scheme;
    SchemeFigures training;
    SchemeFigures heldOut;
    bool meetsAim = false; // on the training span
};

struct SchemeTuning {
    std::vector<TuningRow> rows;     // the scheme first, then the variants by training hits
    std::optional<std::size_t> best; // the row that serves the aim best on the training span
    int targetHits = 0;
    int evaluated = 0;
    bool stopped = false;
    QString refusal; // the scheme cannot run
};

// Percentages of the progress: the search, then the backtests of the rows.
SchemeTuning tuneScheme(const filter::FilterState& scheme, const TuningSpace& space,
                        std::span<const store::Draw> newestFirst, const TuningDraws& draws,
                        const TuningOptions& options, const TuningProgress& progress = {});

// The rows as the window and the command show them: 方案, 改动, 达到目标, 训练中奖率,
// 训练平均注数, then the held-out span's 中奖率, 平均注数, 随机期望, 倍率, 显著性 (headed
// "未参与优化的 N 期 …").
analysis::Table tuningTable(const SchemeTuning& tuning);
// The first column of the held-out span in the table, and the heading over it.
inline constexpr int kFirstHeldOutColumn = 5;
QString heldOutHeading(const SchemeTuning& tuning);

} // namespace pentad::lab
