#pragma once

#include "core/analysis/table.h"
#include "core/filter/engine.h"
#include "core/filter/filter_state.h"
#include "core/store/draw.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <optional>
#include <span>
#include <vector>

// 方案回测: the scheme run as if before each of the chosen stored draws. For a target draw the
// history rows see only the draws stored before it (at most 650, newest first), as the filter
// saw them that day; 根据结果 is ignored; the pads are the scheme's. The targets run on every
// core, each worker moving its history windows from target to target by one draw.
namespace pentad::filter {

// The prize of one winning bet: the calculator's default and range (单注奖金).
inline constexpr int kDefaultPrize = 100000;

// The targets: the newest `draws` stored draws, or the stored periods from..to.
struct BacktestRange {
    int draws = 30;
    std::optional<int> from;
    std::optional<int> to;
};

// "回测期数应为 1 到 N。" when the newest `draws` are not 1 to the `stored` draws; else empty.
QString backtestDrawsError(int draws, std::size_t stored);

// The stored draws the range names, oldest first; empty (with `error`) when it names none.
// More draws than are stored test all of them.
std::vector<store::Draw> backtestTargets(std::span<const store::Draw> newestFirst,
                                         const BacktestRange& range, QString* error);

// What became of the drawn number of one target.
struct BacktestDraw {
    int period = 0;
    int number = 0;
    int results = 0;  // the count the run listed
    bool hit = false; // the drawn number is among the results
    int failures = 0; // its tolerated failures when it passed every rejecting unit
    bool outsidePads = false;
    bool kept = false;            // 必出号
    bool killed = false;          // 必杀号
    bool removedByVote = false;   // passed, but its failures lie outside the vote
    QStringList rejectedBy;       // the rejecting units it failed
    QStringList toleratedFailed;  // the tolerant units it failed
    std::vector<bool> unitPasses; // per check of the plan: whether the drawn number passed it
    // With each check of the plan switched off in turn (counted on request, for what each
    // condition costs): the count the run would list, and whether the drawn number would be
    // among them.
    std::vector<int> resultsWithout;
    std::vector<bool> hitWithout;

    // Why it was not listed, or its tolerated failures, as one text.
    QString verdict() const;
};

// A unit over the tested draws, oldest to newest.
struct BacktestUnit {
    QString page;
    QString name;
    bool tolerant = false;
    int passes = 0;
    int tested = 0;
    int currentRun = 0; // passes (> 0) or failures (< 0) ending at the newest draw
    int longestFailureRun = 0;
};

struct BacktestSummary {
    int tested = 0;
    int hits = 0;
    double meanResults = 0;
    int fewestResults = 0;
    int mostResults = 0;
    long long cost = 0;  // results x 2 yuan
    long long prize = 0; // hits x the prize per bet
    long long net() const { return prize - cost; }
    double hitRate() const { return tested == 0 ? 0 : static_cast<double>(hits) / tested; }
};

struct Backtest {
    std::vector<BacktestDraw> draws; // oldest first
    std::vector<BacktestUnit> units; // in evaluation order
    BacktestSummary summary;
    QString refusal; // set when the scheme cannot run (as a filter run would refuse it)
    bool cancelled = false;
};

// Percentages of the targets done; false cancels.
using BacktestProgress = std::function<bool(int percent)>;

// Whether a backtest also counts every draw with each unit switched off.
enum class SwitchedOff { Skip, Count };

// Runs the scheme before each target. `newestFirst` is the whole store; `targets` come from
// backtestTargets. A refusal of the scheme (a class set missing) is returned in `refusal`.
Backtest runBacktest(const FilterState& scheme, std::span<const store::Draw> newestFirst,
                     const std::vector<store::Draw>& targets, int prizePerBet,
                     const BacktestProgress& progress = {}, int threads = 0,
                     SwitchedOff switchedOff = SwitchedOff::Skip);

// What a backtest of several schemes hands over for each target, on the thread that ran it:
// the target's place among the tested draws (oldest first) and every scheme's run of it.
using TargetRuns = std::function<void(std::size_t target, std::span<const FilterRun> runs)>;

// Several schemes before the same targets in one pass, each backtest what runBacktest gives
// for its scheme. When a scheme is refused nothing runs, and its backtest holds the refusal.
std::vector<Backtest> runBacktests(const std::vector<FilterState>& schemes,
                                   std::span<const store::Draw> newestFirst,
                                   const std::vector<store::Draw>& targets, int prizePerBet,
                                   const BacktestProgress& progress = {}, int threads = 0,
                                   const TargetRuns& eachTarget = {});

// The summary of tested draws: their result counts and hits.
BacktestSummary summarize(const std::vector<BacktestDraw>& draws, int prizePerBet);

// How often the drawn number passed the unit, as a percentage ("90.00%").
QString passRateText(const BacktestUnit& unit);

// The message for a prize outside the calculator's range, empty when it is in range.
QString prizeError(int prizePerBet);

// The tables of the window: one row per target (期号, 开奖号码, 结果注数, 中奖, 容错, 说明),
// the summary and the units.
analysis::Table backtestDrawsTable(const Backtest& backtest);
analysis::Table backtestSummaryTable(const Backtest& backtest);
analysis::Table backtestUnitsTable(const Backtest& backtest);

// What the window says above the tables.
inline const QString kBacktestNote = QStringLiteral("回测不使用“根据结果”。");

} // namespace pentad::filter
