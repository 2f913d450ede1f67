#pragma once

#include "core/analysis/table.h"
#include "core/filter/backtest.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// 方案对比: several schemes backtested before the same draws, each held against what chance
// gives with the same number of bets, and the ensembles of the schemes (方案组合).
namespace pentad::lab {

inline constexpr int kFewestSchemes = 2;
inline constexpr int kMostSchemes = 8;

// One row of the comparison: a scheme's backtest (or an ensemble's) against chance.
struct SchemeFigures {
    QString name;
    filter::BacktestSummary summary;
    int longestMiss = 0;     // 最长连错: the longest run of tested draws without a hit
    double expectation = 0;  // 随机期望: the hits chance gives with the same bets
    double significance = 1; // 显著性: the chance of at least as many hits
};

SchemeFigures schemeFigures(const QString& name, const filter::Backtest& backtest);

// The columns of the tables of figures.
enum class Figure {
    Name,
    Tested,
    Hits,
    HitRate,
    MeanResults,
    Cost,
    Prize,
    Net,
    LongestMiss,
    Expectation,
    Ratio,
    Significance
};
// A figure as the tables write it, its heading and its width.
QString figureText(Figure figure, const SchemeFigures& row);
QString figureHeading(Figure figure);
int figureWidth(Figure figure);

struct SchemeComparison {
    std::vector<filter::Backtest> schemes;  // in the order given
    std::vector<filter::Backtest> ensemble; // entry m - 1: at least m of the schemes
    bool cancelled = false;
    std::optional<std::size_t> refused; // the first scheme that cannot run (nothing ran)
    QString refusal;
};

// Backtests the schemes before the targets in one pass; with `withEnsemble` also the
// ensembles of at least 1 .. K of them, as backtests of their own (the counts and hits of
// each draw, no units).
SchemeComparison compareSchemes(const std::vector<filter::FilterState>& schemes,
                                std::span<const store::Draw> newestFirst,
                                const std::vector<store::Draw>& targets, int prizePerBet,
                                bool withEnsemble, const filter::BacktestProgress& progress = {},
                                int threads = 0);

// The rows as 方案对比 shows them: 方案, 回测期数, 中奖期数, 中奖率, 平均注数, 投注金额,
// 中奖金额, 盈亏, 最长连错, 随机期望, 倍率, 显著性.
analysis::Table comparisonTable(const std::vector<SchemeFigures>& rows);

// The ensembles as their tab shows them: 组合, 中奖期数, 中奖率, 平均注数, 随机期望, 倍率,
// 显著性.
analysis::Table ensembleTable(const std::vector<SchemeFigures>& rows);

} // namespace pentad::lab
