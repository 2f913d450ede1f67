/*
 * Runs compiled filter schemes against stored draws as if each were run on the day before its
 * target. runSchemes refuses the whole batch when any scheme is refused. Otherwise it compiles
 * each scheme into a plan plus history checks, reverses the store to oldest first, and hands
 * contiguous slices of target places to threads through onEveryCore. Each thread builds one Worker
 * per scheme. A Worker owns its copy of the plan, points the history checks at windows moved to
 * the target, runs the filter and records why the drawn number was or was not listed. Each slot of
 * the draws vectors is written by exactly one thread, and the summary and per-check statistics are
 * folded from them only after every thread joins.
 */
#include "core/filter/backtest.h"

#include "core/filter/catalogue.h"
#include "core/filter/condition_compiler.h"
#include "core/filter/filter_request.h"
#include "core/filter/history_windows.h"
#include "core/filter/scheme_steps.h"
#include "core/filter/switched_off.h"
#include "core/tools/bet_plan.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

namespace pentad::filter {

// Keeps the calculator's default prize and this file's default in step; the build fails if they
// differ.
static_assert(tools::BetPlanInput{}.prize == kDefaultPrize);

namespace {

// A set that lives elsewhere, lent to a check for one run.
SharedSet lent(const NumberSet& set) {
    // Pairs an empty owner with the set's address, so the check reads the set without owning or
    // freeing it; the set must outlive every use of the check.
    return SharedSet(std::shared_ptr<void>(), &set);
}

// A scheme ready to run before the targets: its plan, the history checks compiled with empty
// windows and fed per target.
struct PreparedScheme {
    FilterPlan plan;
    // Each entry names, through its check field, the position in plan.checks whose fill the worker
    // replaces per target.
    std::vector<HistoryCheck> history;
};

// One worker: the plan with its history checks fed from windows it moves along the stored
// draws (oldest first) as its targets come, oldest first.
class Worker {
  public:
    // The plan is copied because run() overwrites the fill of its history checks per target, and
    // workers on other threads must not share those writes. The tolerant total, vote range and
    // pads depend only on the plan's checks, so they are computed once.
    Worker(const PreparedScheme& scheme, std::span<const store::Draw> oldestFirst)
        : plan_(scheme.plan), history_(scheme.history), windows_(scheme.history, oldestFirst),
          all_(oldestFirst) {
        tolerant_ = tolerantUnits(plan_);
        vote_ = voteRange(plan_);
        pads_ = padSet(plan_.pads);
    }

    // Evaluates the target at position t of the stored draws; `kept`, when given, receives
    // the run.
    BacktestDraw run(std::size_t t, SwitchedOff switchedOff, FilterRun* kept) {
        // Moving the windows first and then refilling every history check makes the plan see only
        // draws stored before position t. The fills must be set before both runFilter and
        // drawnNumber, which reads them again.
        windows_.moveTo(t);
        for (std::size_t i = 0; i < history_.size(); ++i)
            plan_.checks[history_[i].check].fill = lent(windows_.passes(i));
        FilterRun run = runFilter(plan_);
        const store::Draw& target = all_[t];
        BacktestDraw d = drawnNumber(target.number());
        d.period = target.period;
        d.results = static_cast<int>(run.results.size());
        // The hit is taken from the run's own results, independently of the reasons drawnNumber
        // derives.
        d.hit = std::any_of(run.results.begin(), run.results.end(),
                            [n = d.number](const FilterResult& r) { return r.number == n; });
        // Only on request, since switchOffEach calls resultsWithoutEach in addition to the run.
        if (switchedOff == SwitchedOff::Count)
            switchOffEach(d);
        // Moved out last, after the results were read for the count and the hit.
        if (kept)
            *kept = std::move(run);
        return d;
    }

  private:
    // Replays the plan's stages on the single drawn number to explain the outcome: the pads, the
    // keep set, each check in order, the kill set, and the vote over tolerated failures.
    BacktestDraw drawnNumber(int n) const {
        BacktestDraw d;
        d.number = n;
        d.outsidePads = !pads_.contains(n);
        // A kept number must lie inside the pads; when plan_.keep tests false, nothing is kept.
        d.kept = !d.outsidePads && plan_.keep && plan_.keep.passes(n);
        for (const Check& check : plan_.checks) {
            const bool passes = check.fill.passes(n);
            // One entry per check, in plan order; switchOffEach and unitsOf index unitPasses by
            // the check's position.
            d.unitPasses.push_back(passes);
            if (passes)
                continue;
            // A failed tolerant check only adds its units to the failure count, so failing
            // tolerant checks of 2 and 1 units give failures 3; a failed rejecting check is named
            // in rejectedBy instead.
            if (check.tolerant) {
                d.toleratedFailed << unitName(check);
                d.failures += check.units;
            } else
                d.rejectedBy << unitName(check);
        }
        // The kill set does not apply to a kept number.
        d.killed = !d.kept && plan_.kill && plan_.kill.passes(n);
        // A kept number counts no failures, though toleratedFailed still names what it failed.
        if (d.kept)
            d.failures = 0;
        const bool survived = d.kept || (!d.outsidePads && d.rejectedBy.isEmpty() && !d.killed);
        // Only a number that otherwise survived can be marked as removed by the vote.
        d.removedByVote = survived && !vote_.contains(d.failures);
        return d;
    }

    // Whether the drawn number would be listed with each check switched off in turn, and how
    // many numbers would be.
    void switchOffEach(BacktestDraw& d) const {
        d.resultsWithout = resultsWithoutEach(plan_);
        const int rejections = static_cast<int>(d.rejectedBy.size());
        for (std::size_t i = 0; i < plan_.checks.size(); ++i) {
            const Check& check = plan_.checks[i];
            const bool failed = !d.unitPasses[i];
            const bool survives = d.kept || (!d.outsidePads && !d.killed &&
                                             rejections - (failed && !check.tolerant) == 0);
            const int failures =
                d.failures - (failed && check.tolerant && !d.kept ? check.units : 0);
            const VoteRange vote =
                check.tolerant ? voteRange(plan_, tolerant_ - check.units) : vote_;
            d.hitWithout.push_back(survives && vote.contains(failures));
        }
    }

    FilterPlan plan_;
    // Refers into the PreparedScheme, which runSchemes keeps alive until every thread has joined.
    const std::vector<HistoryCheck>& history_;
    HistoryWindows windows_;
    // The whole store, oldest first, indexed by target position.
    std::span<const store::Draw> all_;
    int tolerant_ = 0;
    VoteRange vote_;
    // The pads as a set, built once for the membership test on each target.
    NumberSet pads_;
};

// One unit per check, folded over the draws in their order (oldest first), so currentRun ends at
// the newest draw. currentRun is signed: a pass after failures restarts it at 1, and a failure
// after passes restarts it at -1. For example, pass, pass, fail, fail gives 1, 2, -1, -2.
std::vector<BacktestUnit> unitsOf(const FilterPlan& plan, const std::vector<BacktestDraw>& draws) {
    std::vector<BacktestUnit> units;
    for (std::size_t i = 0; i < plan.checks.size(); ++i) {
        const Check& check = plan.checks[i];
        BacktestUnit u{unitPage(check), unitName(check), check.tolerant, 0, 0, 0, 0};
        int failureRun = 0;
        for (const BacktestDraw& d : draws) {
            const bool passes = d.unitPasses[i];
            ++u.tested;
            u.passes += passes;
            u.currentRun = passes ? std::max(u.currentRun, 0) + 1 : std::min(u.currentRun, 0) - 1;
            // Counts only the current run of failures, so the longest one seen can be kept.
            failureRun = passes ? 0 : failureRun + 1;
            u.longestFailureRun = std::max(u.longestFailureRun, failureRun);
        }
        units.push_back(u);
    }
    return units;
}

// Calls work(begin, end, stop, targetDone) on a thread per core (or `threads` threads) for
// contiguous slices of `count` targets, so the windows move by a draw or a few; the work
// calls targetDone after each target and ends early once `stop` is set. Reports the
// progress while they run; false when it was cancelled.
template <class Work>
bool onEveryCore(std::size_t count, int threads, const BacktestProgress& progress, Work work) {
    // At most one thread per target. threads of 0 or less means one per hardware thread, and at
    // least 1 when that reports 0. With count 0 no thread starts and the wait loop is skipped.
    const std::size_t workers = std::min<std::size_t>(
        count, threads > 0 ? static_cast<std::size_t>(threads)
                           : std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> done = 0;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::condition_variable progressed;
    std::vector<std::thread> pool;
    for (std::size_t w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            // Splits count as evenly as integer division allows: 10 targets on 3 threads give
            // 0..3, 3..6 and 6..10, covering each target once.
            const std::size_t begin = count * w / workers;
            const std::size_t end = count * (w + 1) / workers;
            work(begin, end, stop, [&] {
                ++done;
                progressed.notify_one();
            });
        });
    std::size_t reported = 0;
    while (done < count) {
        {
            std::unique_lock lock(mutex);
            // The wait is bounded at 50 ms, so the loop rechecks done even without a notification.
            progressed.wait_for(lock, std::chrono::milliseconds(50));
        }
        const std::size_t now = done;
        // Reports only when the done count changed and stays below count; for example, 7 of 30
        // done reports 23. The 100 is left for the end.
        if (progress && now != reported && now < count) {
            reported = now;
            if (!progress(static_cast<int>(now * 100 / count))) {
                // Setting stop ends every work loop before its next target.
                stop = true;
                break;
            }
        }
    }
    // Threads are joined before returning, even on cancel, because they capture this function's
    // locals by reference.
    for (std::thread& t : pool)
        t.join();
    // Finished only if never stopped and, when there is a progress callback, its final 100 call is
    // not refused.
    return !stop && (!progress || progress(100));
}

std::vector<Backtest> runSchemes(const std::vector<FilterState>& schemes,
                                 std::span<const store::Draw> newestFirst,
                                 const std::vector<store::Draw>& targets, int prizePerBet,
                                 const BacktestProgress& progress, int threads,
                                 SwitchedOff switchedOff, const TargetRuns& eachTarget) {
    std::vector<Backtest> out(schemes.size());
    // All or nothing: one refused scheme leaves every backtest holding just its refusal, with
    // empty draws.
    bool refused = false;
    for (std::size_t k = 0; k < schemes.size(); ++k) {
        FilterRequest request;
        request.state = schemes[k];
        out[k].refusal = refusalOf(request);
        refused = refused || !out[k].refusal.isEmpty();
    }
    if (refused)
        return out;
    std::vector<PreparedScheme> prepared;
    for (const FilterState& scheme : schemes) {
        FilterPlan plan = compileFilter(scheme);
        std::vector<HistoryCheck> history = historyChecks(plan, scheme);
        prepared.push_back({std::move(plan), std::move(history)});
    }
    // The store reversed to oldest first, the order in which windows and targets move.
    const std::vector<store::Draw> oldestFirst(newestFirst.rbegin(), newestFirst.rend());
    const std::vector<std::size_t> places = targetPlaces(oldestFirst, targets);
    // Sized up front, so each thread writes only its own slots and needs no lock.
    for (Backtest& b : out)
        b.draws.resize(places.size());

    const bool finished = onEveryCore(
        places.size(), threads, progress,
        [&](std::size_t begin, std::size_t end, const std::atomic<bool>& stop, auto targetDone) {
            // Workers are built per thread, so each thread has its own plans and windows;
            // contiguous slices keep the windows' moves short.
            std::vector<Worker> workers;
            for (const PreparedScheme& scheme : prepared)
                workers.emplace_back(scheme, oldestFirst);
            // One reusable FilterRun per scheme, filled only when eachTarget wants them.
            std::vector<FilterRun> runs(eachTarget ? workers.size() : 0);
            for (std::size_t i = begin; i < end && !stop; ++i) {
                for (std::size_t k = 0; k < workers.size(); ++k)
                    out[k].draws[i] =
                        workers[k].run(places[i], switchedOff, eachTarget ? &runs[k] : nullptr);
                // Called on this worker thread, so calls for different targets can arrive
                // concurrently.
                if (eachTarget)
                    eachTarget(i, runs);
                targetDone();
            }
        });
    for (std::size_t k = 0; k < out.size(); ++k) {
        Backtest& b = out[k];
        // A cancelled batch discards its partial draws, so no summary is made from part of the
        // targets.
        if (!finished) {
            b.cancelled = true;
            b.draws.clear();
            continue;
        }
        b.summary = summarize(b.draws, prizePerBet);
        b.units = unitsOf(prepared[k].plan, b.draws);
    }
    return out;
}

} // namespace

// A hit reports only its tolerated failures, empty when there are none. A miss outside the pads
// gives that reason alone; otherwise every reason found is joined.
QString BacktestDraw::verdict() const {
    if (hit)
        return failures == 0
                   ? QString()
                   : QStringLiteral("容错 %1：%2").arg(failures).arg(toleratedFailed.join(u'、'));
    if (outsidePads)
        return QStringLiteral("不在选号范围内");
    QStringList why;
    if (!rejectedBy.isEmpty())
        why << QStringLiteral("被排除：") + rejectedBy.join(u'、');
    if (killed)
        why << QStringLiteral("必杀号");
    if (removedByVote)
        why << QStringLiteral("容错总数（容错 %1）").arg(failures);
    return why.join(QStringLiteral("；"));
}

std::vector<store::Draw> backtestTargets(std::span<const store::Draw> newestFirst,
                                         const BacktestRange& range, QString* error) {
    std::vector<store::Draw> targets;
    // from/to take precedence over draws, and a missing bound is open (from 0, to the largest
    // int). Walking the reversed span yields the targets oldest first.
    if (range.from || range.to) {
        const int from = range.from.value_or(0);
        const int to = range.to.value_or(std::numeric_limits<int>::max());
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
            if (it->period >= from && it->period <= to)
                targets.push_back(*it);
    } else if (range.draws >= 1) {
        // Clamps to the stored count: 30 of 100 stored takes the 30 newest, oldest of them first,
        // as the last n elements of the reversed range.
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(range.draws), newestFirst.size());
        targets.assign(newestFirst.rend() - static_cast<std::ptrdiff_t>(n), newestFirst.rend());
    }
    // A named range or count that finds no draws gets the no-data message; a count below 1 gets
    // the range hint instead.
    if (targets.empty() && error)
        *error = range.from || range.to || range.draws >= 1
                     ? QStringLiteral("所选范围内没有开奖数据。")
                     : backtestDrawsError(range.draws, newestFirst.size());
    return targets;
}

QString backtestDrawsError(int draws, std::size_t stored) {
    // The upper bound is the stored count clamped to int; with 500 stored, any draws from 1 to 500
    // give an empty text.
    const tools::IntRange range{
        1, static_cast<int>(std::min<std::size_t>(stored, std::numeric_limits<int>::max()))};
    return range.contains(draws) ? QString() : tools::rangeHint(QStringLiteral("回测期数"), range);
}

QString prizeError(int prizePerBet) {
    return tools::betPlanFieldError(tools::BetPlanField::Prize, prizePerBet);
}

BacktestSummary summarize(const std::vector<BacktestDraw>& draws, int prizePerBet) {
    BacktestSummary s;
    s.tested = static_cast<int>(draws.size());
    // Empty draws return the zeroed summary, skipping the front() reads and the division for the
    // mean.
    if (draws.empty())
        return s;
    s.fewestResults = draws.front().results;
    s.mostResults = draws.front().results;
    // Summed in long long, the width of cost.
    long long total = 0;
    for (const BacktestDraw& d : draws) {
        s.hits += d.hit;
        total += d.results;
        s.fewestResults = std::min(s.fewestResults, d.results);
        s.mostResults = std::max(s.mostResults, d.results);
    }
    s.meanResults = static_cast<double>(total) / s.tested;
    s.cost = total * tools::kBetPrice;
    // Hits are widened before being multiplied by the prize.
    s.prize = static_cast<long long>(s.hits) * prizePerBet;
    return s;
}

std::vector<Backtest> runBacktests(const std::vector<FilterState>& schemes,
                                   std::span<const store::Draw> newestFirst,
                                   const std::vector<store::Draw>& targets, int prizePerBet,
                                   const BacktestProgress& progress, int threads,
                                   const TargetRuns& eachTarget) {
    return runSchemes(schemes, newestFirst, targets, prizePerBet, progress, threads,
                      SwitchedOff::Skip, eachTarget);
}

Backtest runBacktest(const FilterState& scheme, std::span<const store::Draw> newestFirst,
                     const std::vector<store::Draw>& targets, int prizePerBet,
                     const BacktestProgress& progress, int threads, SwitchedOff switchedOff) {
    // A single-scheme batch with no per-target callback. front() is valid even on refusal, since
    // out always holds one entry per scheme.
    return runSchemes({scheme}, newestFirst, targets, prizePerBet, progress, threads, switchedOff,
                      {})
        .front();
}

analysis::Table backtestDrawsTable(const Backtest& backtest) {
    analysis::Table table({{QStringLiteral("期号"), 64},
                           {QStringLiteral("开奖号码"), 64},
                           {QStringLiteral("结果注数"), 64},
                           {QStringLiteral("中奖"), 40},
                           {QStringLiteral("容错"), 40},
                           {QStringLiteral("说明"), 320}});
    for (const BacktestDraw& d : backtest.draws) {
        const int row = table.addRow();
        table.setText(row, 0, QString::number(d.period));
        // Five digits with leading zeros, so 42 shows as 00042.
        table.setText(row, 1, QStringLiteral("%1").arg(d.number, 5, 10, QLatin1Char('0')));
        table.setText(row, 2, QString::number(d.results));
        table.setText(row, 3, d.hit ? QStringLiteral("中") : QStringLiteral("未中"));
        // Failures are shown only for hits.
        table.setText(row, 4, d.hit ? QString::number(d.failures) : QString());
        table.setText(row, 5, d.verdict());
    }
    return table;
}

analysis::Table backtestSummaryTable(const Backtest& backtest) {
    const BacktestSummary& s = backtest.summary;
    analysis::Table table({{QStringLiteral("项目"), 80}, {QStringLiteral("数值"), 120}});
    const auto add = [&table](const QString& item, const QString& value) {
        const int row = table.addRow();
        table.setText(row, 0, item);
        table.setText(row, 1, value);
    };
    add(QStringLiteral("回测期数"), QString::number(s.tested));
    add(QStringLiteral("中奖期数"), QString::number(s.hits));
    add(QStringLiteral("中奖率"), QString::asprintf("%.2f%%", 100 * s.hitRate()));
    add(QStringLiteral("平均注数"), QString::asprintf("%.2f", s.meanResults));
    add(QStringLiteral("注数范围"),
        QStringLiteral("%1 - %2").arg(s.fewestResults).arg(s.mostResults));
    add(QStringLiteral("投注金额"), QString::number(s.cost));
    add(QStringLiteral("中奖金额"), QString::number(s.prize));
    add(QStringLiteral("盈亏"), QString::number(s.net()));
    return table;
}

QString passRateText(const BacktestUnit& unit) {
    // Zero tested shows 0.00% rather than dividing by zero; 27 of 30 gives 90.00%.
    return QString::asprintf("%.2f%%", unit.tested ? 100.0 * unit.passes / unit.tested : 0.0);
}

analysis::Table backtestUnitsTable(const Backtest& backtest) {
    analysis::Table table({{QStringLiteral("页"), 48},
                           {QStringLiteral("条件"), 220},
                           {QStringLiteral("容错"), 40},
                           {QStringLiteral("通过率"), 64},
                           {QStringLiteral("当前连续"), 64},
                           {QStringLiteral("最长连续未过"), 85}});
    for (const BacktestUnit& u : backtest.units) {
        const int row = table.addRow();
        table.setText(row, 0, u.page);
        table.setText(row, 1, u.name);
        table.setText(row, 2, u.tolerant ? QStringLiteral("是") : QString());
        table.setText(row, 3, passRateText(u));
        // The signed currentRun is split into 连过 for passes and 连错 for failures; -3 shows 连错 3.
        table.setText(row, 4,
                      u.currentRun >= 0 ? QStringLiteral("连过 %1").arg(u.currentRun)
                                        : QStringLiteral("连错 %1").arg(-u.currentRun));
        table.setText(row, 5, QString::number(u.longestFailureRun));
    }
    return table;
}

} // namespace pentad::filter
