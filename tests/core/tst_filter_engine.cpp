/*
 * Exercises runFilter over every number from 0 to 99999. A FilterPlan gives a digit pad per
 * position and a list of checks: tolerant ones add a failure when missed, and rejecting ones drop
 * the number. The plan can also set a vote on the failure count, a result limit, and keep and kill
 * fills, and the run returns FilterResult pairs of number and failure count. The helpers build
 * checks from plain per-number predicates, so the expected counts, such as 996 numbers with digit
 * sum 10, can be stated directly. The per-column tables, progress reporting and cancelling are
 * checked too.
 */
#include "core/filter/engine.h"
#include "core/filter/position_pads.h"

#include <QTest>

#include <algorithm>

using namespace pentad;
using namespace pentad::filter;

namespace {

// Every position pad holds kAllDigits, so no candidate is removed before the checks run.
FilterPlan fullPads() {
    FilterPlan plan;
    plan.pads.fill(kAllDigits);
    return plan;
}

// Hands the block, its PassBlock and pred to fillPerNumber, so tests can state conditions per
// number rather than per block.
template <class Pred> Fill numbersWhere(Pred pred) {
    return [pred](int block, PassBlock& out) { fillPerNumber(block, out, pred); };
}

// A check on the digit sum. The sum-10 test shows what tolerant means: a tolerant miss gives the
// number 1 failure, while a rejecting miss removes it.
Check sumIs(int sum, bool tolerant) {
    return {numbersWhere(
                [sum](const attr::Digits& d) { return d[0] + d[1] + d[2] + d[3] + d[4] == sum; }),
            tolerant};
}

} // namespace

class TestFilterEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // With no checks, each number from 0 to 99999 is listed in order with 0 failures. The progress
    // callback must run from 1 up to 90 percent without going back, and returning true lets the
    // run go on.
    void noConditionListsEverything() {
        std::vector<int> percents;
        const FilterRun run = runFilter(fullPads(), [&](int p) {
            percents.push_back(p);
            return true;
        });
        QCOMPARE(run.results.size(), std::size_t(100000));
        QCOMPARE(run.results.front(), (FilterResult{0, 0}));
        QCOMPARE(run.results.back(), (FilterResult{99999, 0}));
        QCOMPARE(percents.front(), 1);
        QCOMPARE(percents.back(), 90);
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
    }

    void oneTolerantConditionSortsAndCounts() {
        FilterPlan plan = fullPads();
        plan.checks.push_back(sumIs(10, true));
        const FilterRun run = runFilter(plan);
        QCOMPARE(run.results.size(), std::size_t(100000));
        QCOMPARE(run.results[0], (FilterResult{19, 0})); // the smallest number with sum 10
        QCOMPARE(run.results[995].failures, 0);          // 996 numbers have sum 10
        // Results are sorted by failure count first, then by number. The 996 sum-10 numbers with 0
        // failures fill indexes 0 to 995, so index 996 holds the smallest other number, 0, with 1
        // failure.
        QCOMPARE(run.results[996], (FilterResult{0, 1}));
        // Only these three points of failureShade are pinned: 0 gives 0, 1 gives 1 and 14 gives
        // 10.
        QCOMPARE(failureShade(run.results[996].failures), 1);
        QCOMPARE(failureShade(0), 0);
        QCOMPARE(failureShade(14), 10);
    }

    void theVote() {
        FilterPlan plan = fullPads();
        plan.checks = {sumIs(10, true), sumIs(11, true)};
        plan.voteOn = true;
        plan.voteMin = 0;
        plan.voteMax = 4; // limited to the two tolerant units
        // No number has both sum 10 and sum 11, so with both checks tolerant a number fails at
        // most twice. A range of 0 to 4 therefore keeps all 100000.
        QCOMPARE(runFilter(plan).results.size(), std::size_t(100000));
        plan.voteMax = 1; // at most one failure: the sums 10 and 11
        QCOMPARE(runFilter(plan).results.size(), std::size_t(996 + 1340));
        // A minimum of 3 failures can't be reached with two tolerant checks, so nothing survives.
        plan.voteMin = 3;
        plan.voteMax = 4;
        QVERIFY(runFilter(plan).results.empty());
        // A rejecting condition removes candidates whatever the vote.
        plan = fullPads();
        // The sum-0 check rejects rather than counts, so only the number 0 is left, with 0
        // failures.
        plan.checks = {sumIs(0, false)};
        QCOMPARE(runFilter(plan).results, (std::vector<FilterResult>{FilterResult{0, 0}}));
    }

    void resultsAndPadsLimitTheCandidates() {
        FilterPlan plan = fullPads();
        // The limit list holds 12345 twice, yet it appears only once, and results come out in
        // ascending order. Both numbers have digit sum 15, so neither fails.
        plan.resultLimit = std::vector<int>{54321, 12345, 12345};
        plan.checks = {sumIs(15, true)};
        QCOMPARE(runFilter(plan).results, (std::vector<FilterResult>{{12345, 0}, {54321, 0}}));
        // Pad 0 now allows only 5 as the first digit, which drops 12345.
        plan.pads[0] = QStringLiteral("5");
        QCOMPARE(runFilter(plan).results, (std::vector<FilterResult>{{54321, 0}}));
        // An empty pad allows no digit for its position, so no candidate can be formed.
        plan.pads[1].clear();
        QVERIFY(runFilter(plan).results.empty());
    }

    void keepAndKill() {
        FilterPlan plan = fullPads();
        // The rejecting sum-45 check alone would leave only 99999, but the kill removes it. 12345
        // survives because keep wins over both the kill and the rejecting check, and it is
        // reported with 0 failures.
        plan.checks = {sumIs(45, false)};
        plan.keep = numbersWhere([](const attr::Digits& d) { return attr::numberOf(d) == 12345; });
        plan.kill = numbersWhere([](const attr::Digits& d) {
            return attr::numberOf(d) == 12345 || attr::numberOf(d) == 99999;
        });
        // Kept before it is killed, and before the condition that would reject it.
        QCOMPARE(runFilter(plan).results, (std::vector<FilterResult>{{12345, 0}}));
        // A tolerant check plus a vote of exactly one failure empties the results, so keeping a
        // number does not exempt it from the vote range.
        plan.checks.push_back(sumIs(0, true));
        plan.voteOn = true;
        plan.voteMin = 1;
        plan.voteMax = 1;
        QVERIFY(runFilter(plan).results.empty());
    }

    void manyUnitsStillCountExactly() {
        // 200 conditions: the full score 402 does not fit a byte.
        FilterPlan plan = fullPads();
        // The pads fix the first four digits to 1, 2, 3 and 4, leaving 12340 to 12349 as the ten
        // candidates.
        plan.pads = {"1", "2", "3", "4", kAllDigits};
        // i % 2 == 0 makes half of the 200 always-true checks tolerant and half rejecting. None of
        // them ever fails, so only the sum-15 check changes the counts.
        for (int i = 0; i < 200; ++i)
            plan.checks.push_back(
                {numbersWhere([](const attr::Digits&) { return true; }), i % 2 == 0});
        plan.checks.push_back(sumIs(15, true));
        const FilterRun run = runFilter(plan);
        QCOMPARE(run.results.size(), std::size_t(10));
        // 12345 is the only candidate with sum 15. The other nine fail once and follow in
        // ascending order, starting at 12340.
        QCOMPARE(run.results[0], (FilterResult{12345, 0}));
        QCOMPARE(run.results[1], (FilterResult{12340, 1}));
    }

    // The tables made once per column: each number's value as the attribute gives it (the
    // sorted digits as their rank, in the same order), and the values that occur, ascending.
    void columnTables_data() {
        QTest::addColumn<int>("column");
        for (int c = 0; c < static_cast<int>(Column::Count_); ++c)
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }

    void columnTables() {
        QFETCH(int, column);
        const auto c = static_cast<Column>(column);
        // The expected table comes from columnValue on each number's digits, independent of the
        // table that filter::column returns.
        std::vector<int> expected(kNumbers);
        for (int n = 0; n < kNumbers; ++n)
            expected[static_cast<std::size_t>(n)] = columnValue(c, attr::digitsOf(n));
        std::vector<int> distinct = expected;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        // For SortedDigits the table stores each value's rank among the distinct values, found
        // with lower_bound, so the smallest distinct value gets rank 0.
        if (c == Column::SortedDigits)
            for (int& v : expected)
                v = static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), v) -
                                     distinct.begin());
        const auto& values = filter::column(c);
        QVERIFY(std::equal(values.begin(), values.end(), expected.begin(), expected.end()));
        // The distinct list must equal the table's own values sorted with duplicates removed.
        std::vector<int> occurring(values.begin(), values.end());
        std::sort(occurring.begin(), occurring.end());
        occurring.erase(std::unique(occurring.begin(), occurring.end()), occurring.end());
        const auto& listed = distinctValues(c);
        QVERIFY(std::equal(listed.begin(), listed.end(), occurring.begin(), occurring.end()));
    }

    void cancelling() {
        int calls = 0;
        // Returning false once progress reaches 40 percent must stop the run. The run is flagged
        // cancelled, keeps no partial results and calls the callback fewer than 50 times.
        const FilterRun run = runFilter(fullPads(), [&](int p) {
            ++calls;
            return p < 40;
        });
        QVERIFY(run.cancelled);
        QVERIFY(run.results.empty());
        QVERIFY(calls < 50);
    }
};

QTEST_GUILESS_MAIN(TestFilterEngine)
#include "tst_filter_engine.moc"
