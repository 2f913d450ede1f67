/*
 * Checks the lab tools built on backtests. chance functions turn per-draw candidate counts out of
 * 100000 into expected hits and tail probabilities. Unit costs are measured by switching each unit
 * off, and scheme comparisons add ensembles that list what any, some or all schemes list.
 * replayMoney plays a betting plan over a backtest. Most checks compare a lab figure with the same
 * figure from plain backtests or filter runs over fixture::spreadDraws. handMade builds backtests
 * directly so that results can be traced by hand.
 */
#include "scheme_fixture.h"

#include "core/chart/lab_charts.h"
#include "core/filter/backtest.h"
#include "core/filter/switched_off.h"
#include "core/lab/chance.h"
#include "core/lab/condition_cost.h"
#include "core/lab/ensemble.h"
#include "core/lab/money_replay.h"
#include "core/lab/scheme_compare.h"

#include <QTest>

#include <bit>
#include <cmath>

using namespace pentad;
using namespace pentad::filter;
using namespace pentad::lab;

using fixture::newestFirst;
using fixture::schemeOf;

namespace {

// History rows at small windows: the counts change from draw to draw.
const QStringList kHistoryRows = {"chkSHistory", "cmbSHistory=0",  "chkSCLSZu",  "cmbSCLSZu=1",
                                  "chkSCLSD3",   "cmbSCLSD3=2",    "chkSCLSWJH", "cmbSCLSWJH=4",
                                  "chkSCLSZ4",   "chkSCLSZ4Wrong", "cmbSCLSZ4=1"};

// Chooses the newest `draws` draws as targets. No error text is wanted, so nullptr is passed.
std::vector<store::Draw> targetsOf(const std::vector<store::Draw>& newest, int draws) {
    return backtestTargets(newest, {draws, {}, {}}, nullptr);
}

// The default Skip does no extra work. Count also records each unit's results and hit without it
// (resultsWithout, hitWithout), which unitCosts needs.
Backtest backtestOf(const FilterState& scheme, const std::vector<store::Draw>& stored, int draws,
                    SwitchedOff switchedOff = SwitchedOff::Skip) {
    const auto newest = newestFirst(stored);
    return runBacktest(scheme, newest, targetsOf(newest, draws), kDefaultPrize, {}, 0, switchedOff);
}

// A backtest made by hand: per draw its count and whether it hit, periods 2013001 on.
Backtest handMade(const std::vector<std::pair<int, bool>>& draws) {
    // The draws are not filtered: each gets the given count and hit, and the summary comes from
    // summarize at the default prize.
    Backtest b;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        BacktestDraw d;
        d.period = 2013001 + static_cast<int>(i);
        d.results = draws[i].first;
        d.hit = draws[i].second;
        b.draws.push_back(d);
    }
    b.summary = summarize(b.draws, kDefaultPrize);
    return b;
}

QStringList rowTexts(const analysis::Table& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts << table.cell(row, c).text;
    return texts;
}

} // namespace

class TestSchemeLab : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void chanceOfThreeDrawsByHand() {
        // Half the space, nothing, the whole space: 0.5 + 0 + 1 hits expected; two hits or
        // more need the first draw to hit, which is an even chance.
        const std::vector<int> counts = {50000, 0, 100000};
        // A count out of 100000 is the chance that draw hits (see the brute force below), so 0.5 +
        // 0 + 1 = 1.5.
        QCOMPARE(chanceExpectation(counts), 1.5);
        QCOMPARE(chanceOfAtLeast(counts, 0), 1.0);
        QCOMPARE(chanceOfAtLeast(counts, 1), 1.0);
        QCOMPARE(chanceOfAtLeast(counts, 2), 0.5);
        QCOMPARE(chanceOfAtLeast(counts, 3), 0.0);
        QCOMPARE(significanceText(chanceOfAtLeast(counts, 2)), QStringLiteral("50%"));
        // 2 hits against 1.5 expected gives 1.33; an expectation of 0 gives "—" rather than a
        // division.
        QCOMPARE(ratioText(2, chanceExpectation(counts)), QStringLiteral("1.33"));
        QCOMPARE(ratioText(0, chanceExpectation(std::vector<int>{0, 0})), QStringLiteral("—"));
    }

    void chanceTailEqualsEveryOutcomeCounted() {
        // Five draws: the sum over all 32 outcomes of hits and misses.
        const std::vector<int> counts = {12000, 99000, 500, 40000, 73000};
        for (int hits = 0; hits <= 6; ++hits) {
            double sum = 0;
            for (int outcome = 0; outcome < 32; ++outcome) {
                double p = 1;
                for (int i = 0; i < 5; ++i) {
                    const double q = counts[static_cast<std::size_t>(i)] / 100000.0;
                    p *= (outcome >> i & 1) ? q : 1 - q;
                }
                if (std::popcount(static_cast<unsigned>(outcome)) >= hits)
                    sum += p;
            }
            QVERIFY2(std::abs(chanceOfAtLeast(counts, hits) - sum) < 1e-15,
                     qPrintable(QString::number(hits)));
        }
    }

    void significanceTexts_data() {
        QTest::addColumn<double>("probability");
        QTest::addColumn<QString>("text");
        // The percentage keeps two significant digits: 0.0123 is 1.23%, shown as "1.2%", and
        // 0.0996 is 9.96%, which rounds up to "10%". Anything below 0.0001 shows as "<0.01%".
        QTest::newRow("certain") << 1.0 << "100%";
        QTest::newRow("two digits") << 0.0123 << "1.2%";
        QTest::newRow("carried into a third digit") << 0.0996 << "10%";
        QTest::newRow("small") << 0.00035 << "0.035%";
        QTest::newRow("the limit") << 0.0001 << "0.010%";
        QTest::newRow("below the limit") << 0.0000999 << "<0.01%";
        QTest::newRow("nothing") << 0.0 << "<0.01%";
    }

    void significanceTexts() {
        QFETCH(double, probability);
        QFETCH(QString, text);
        QCOMPARE(significanceText(probability), text);
    }

    void countsWithAUnitSwitchedOffEqualRunsWithoutIt_data() {
        QTest::addColumn<QStringList>("settings");
        // 和值 and 跨度 reject, 合值 and two entries of 除N余数 (one written twice) are
        // tolerant; 必出号 and 必杀号 take part.
        const QStringList mixed = {
            "txtSW=0123",
            "chkSSum",
            "txtSSum=54321|12,13,14,15,16,17,18,19,20;",
            "chkSKuaDu",
            "txtSKuaDu=54321|4,5,6,7,8;",
            "chkSHeWei",
            "chkSHeWeiWrong",
            "txtSHeWei=54321|0,2,4,6,8;",
            "chkSCNY",
            "txtSCNY=C07:0,1,2,3-W;C07:0,1,2,3-W;C11:1,2,3,4,5-W;C09:0,1,2,3,4,5;",
            "chkSJJB",
            "txtSJJB=01234;39999;",
            "chkSJJC",
            "txtSJJC=01235;"};
        QTest::newRow("no vote") << mixed;
        QTest::newRow("vote 1 to 2")
            << mixed + QStringList{"chkSTotalWrong", "cmbSTotalWrongMin=1", "cmbSTotalWrong=1"};
        QTest::newRow("vote 0 to 1, kept listed")
            << mixed + QStringList{"chkSTotalWrong", "cmbSTotalWrongMin=0", "cmbSTotalWrong=0"};
        QTest::newRow("vote above every count")
            << mixed + QStringList{"chkSTotalWrong", "cmbSTotalWrongMin=4", "cmbSTotalWrong=9"};
    }

    void countsWithAUnitSwitchedOffEqualRunsWithoutIt() {
        QFETCH(QStringList, settings);
        const FilterPlan plan = compileFilter(schemeOf(settings));
        QVERIFY(plan.checks.size() >= 6);
        // resultsWithoutEach gives, for each check, the result count of the plan with that check
        // alone removed; each is compared with a plain run of such a copy.
        const std::vector<int> counts = resultsWithoutEach(plan);
        QCOMPARE(counts.size(), plan.checks.size());
        QSet<int> distinct;
        for (std::size_t i = 0; i < plan.checks.size(); ++i) {
            FilterPlan without = plan;
            without.checks.erase(without.checks.begin() + static_cast<std::ptrdiff_t>(i));
            QCOMPARE(counts[i], static_cast<int>(runFilter(without).results.size()));
            distinct << counts[i];
        }
        // More than two distinct counts shows that the units actually differ in effect.
        QVERIFY(distinct.size() > 2);
    }

    void costEqualsTwoPlainBacktests_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("without");
        const QStringList sum = {"chkSSum", "txtSSum=54321|17,18,19,20,21,22,23,24,25,26,27,28;"};
        // Each row names a unit and gives settings whose only change is the entry for that unit.
        QTest::newRow("rejecting condition")
            << kHistoryRows + sum << "和值" << kHistoryRows + sum + QStringList{"-chkSSum"};
        // At most one tolerated failure: without the entry nothing fails twice.
        const QStringList atMostOne =
            kHistoryRows + QStringList{"chkSCNY", "chkSTotalWrong", "cmbSTotalWrong=0"};
        QTest::newRow("tolerant entry")
            << atMostOne + QStringList{"txtSCNY=C07:0,1,2,3-W;C09:0,1,2,3,4,5;C11:0,1,2,3,4,5-W;"}
            << "除N余数：C07:0,1,2,3-W"
            << atMostOne + QStringList{"txtSCNY=C09:0,1,2,3,4,5;C11:0,1,2,3,4,5-W;"};
        // Exactly one tolerated failure: without 合值 only those failing 跨度 are listed.
        const QStringList vote = {
            "chkSHeWei",      "chkSHeWeiWrong",      "txtSHeWei=54321|0,1,2,3,4;",
            "chkSKuaDu",      "chkSKuaDuWrong",      "txtSKuaDu=54321|5,6,7,8,9;",
            "chkSTotalWrong", "cmbSTotalWrongMin=1", "cmbSTotalWrong=0"};
        QTest::newRow("unit under the vote")
            << kHistoryRows + vote << "合值" << kHistoryRows + vote + QStringList{"-chkSHeWei"};
    }

    void costEqualsTwoPlainBacktests() {
        QFETCH(QStringList, settings);
        QFETCH(QString, unit);
        QFETCH(QStringList, without);
        const auto stored = fixture::spreadDraws();
        // Count mode records the without-unit figures that unitCosts reads.
        const Backtest with = backtestOf(schemeOf(settings), stored, 25, SwitchedOff::Count);
        const Backtest plain = backtestOf(schemeOf(without), stored, 25);
        const std::vector<UnitCost> costs = unitCosts(with);
        QCOMPARE(costs.size(), with.units.size());
        const auto cost = std::find_if(costs.begin(), costs.end(),
                                       [&](const UnitCost& c) { return c.name == unit; });
        QVERIFY(cost != costs.end());
        // moreHits is the number of hits lost by keeping the unit: the plain run without it hits
        // more.
        QCOMPARE(cost->moreHits, plain.summary.hits - with.summary.hits);
        // At 2 per bet, half the cost difference is the bets saved over the 25 targets, so
        // meanSaved × 25 must round to it.
        const long long saved = (plain.summary.cost - with.summary.cost) / 2;
        QCOMPARE(std::llround(cost->meanSaved * 25), saved);
        QVERIFY(saved != 0);
        // Draw by draw, too.
        const auto u = static_cast<std::size_t>(
            std::find_if(with.units.begin(), with.units.end(),
                         [&](const BacktestUnit& b) { return b.name == unit; }) -
            with.units.begin());
        // The with-unit backtest's per-draw without figures must equal the plain run draw by draw.
        for (std::size_t i = 0; i < with.draws.size(); ++i) {
            QCOMPARE(with.draws[i].resultsWithout[u], plain.draws[i].results);
            QCOMPARE(with.draws[i].hitWithout[u], plain.draws[i].hit);
        }
        // The costliest first, then the least saving.
        for (std::size_t i = 1; i < costs.size(); ++i)
            QVERIFY(costs[i - 1].moreHits > costs[i].moreHits ||
                    (costs[i - 1].moreHits == costs[i].moreHits &&
                     costs[i - 1].meanSaved <= costs[i].meanSaved));
    }

    void costOfAUnitThatLosesHits() {
        // 和值 at 30 and more: most drawn numbers fail it, so it costs hits and saves bets.
        const auto stored = fixture::spreadDraws();
        const QStringList settings = {
            "txtSW=0123456789", "chkSSum",
            "txtSSum=54321|30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45;"};
        const Backtest with = backtestOf(schemeOf(settings), stored, 20, SwitchedOff::Count);
        const std::vector<UnitCost> costs = unitCosts(with);
        QCOMPARE(costs.size(), std::size_t(1));
        QCOMPARE(costs[0].moreHits, 20 - with.summary.hits);
        QVERIFY(costs[0].moreHits > 0);
        // With 和值 as the only unit over the full pads, removing it lists all 100000, so the saving
        // is 100000 minus the mean result count.
        QCOMPARE(costs[0].meanSaved, 100000 - with.summary.meanResults);
        QVERIFY(costs[0].perBet);
        // perBet is the hits lost per 100000 bets saved over the 20 targets.
        QCOMPARE(*costs[0].perBet, costs[0].moreHits * 100000.0 / (costs[0].meanSaved * 20));
        const analysis::Table table = unitCostTable(costs);
        QCOMPARE(table.column(0).heading, QStringLiteral("条件"));
        QCOMPARE(table.cell(0, 0).text, QStringLiteral("和值"));
        QCOMPARE(table.cell(0, 2).text, QString::asprintf("%.1f", costs[0].meanSaved));
        // Without the counts asked for there is nothing to say.
        QVERIFY(unitCosts(backtestOf(schemeOf(settings), stored, 20)).empty());
        // Nothing saved: "—".
        QCOMPARE(rowTexts(unitCostTable({{{}, "x", 0, 0, {}}}), 0),
                 (QStringList{"x", "0", "0.0", "—"}));
    }

    void comparisonEqualsPlainBacktestsAndTheEnsembleUnionAndIntersection() {
        const auto stored = fixture::spreadDraws();
        const auto newest = newestFirst(stored);
        const std::vector<FilterState> schemes = {
            schemeOf(kHistoryRows +
                     QStringList{"chkSSum", "txtSSum=54321|15,16,17,18,19,20,21,22,23,24,25;"}),
            schemeOf({"txtSW=0123456", "chkSCLSZu", "cmbSCLSZu=3", "chkSKuaDu",
                      "txtSKuaDu=54321|5,6,7,8,9;"}),
            schemeOf({"chkSHeWei", "txtSHeWei=54321|1,3,5,7,9;", "chkSHistory", "cmbSHistory=2"})};
        const auto targets = targetsOf(newest, 15);
        // ensemble[0] lists what any scheme lists, ensemble[2] what every scheme lists, and
        // ensemble[1] is checked to lie between the two.
        const SchemeComparison c = compareSchemes(schemes, newest, targets, kDefaultPrize, true);
        QVERIFY(!c.refused);
        QCOMPARE(c.schemes.size(), std::size_t(3));
        QCOMPARE(c.ensemble.size(), std::size_t(3));
        QSet<int> unionCounts;
        for (std::size_t k = 0; k < schemes.size(); ++k) {
            const Backtest alone = runBacktest(schemes[k], newest, targets, kDefaultPrize);
            QCOMPARE(c.schemes[k].summary.hits, alone.summary.hits);
            QCOMPARE(c.schemes[k].summary.cost, alone.summary.cost);
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const int period = c.ensemble[0].draws[i].period;
            QSet<int> any;
            QSet<int> every;
            bool anyHit = false;
            bool everyHit = true;
            for (std::size_t k = 0; k < schemes.size(); ++k) {
                QSet<int> listed;
                for (const FilterResult& r : fixture::resultsBefore(schemes[k], stored, period))
                    listed << r.number;
                QCOMPARE(c.schemes[k].draws[i].results, static_cast<int>(listed.size()));
                const bool hit = listed.contains(c.schemes[k].draws[i].number);
                QCOMPARE(c.schemes[k].draws[i].hit, hit);
                any |= listed;
                every = k == 0 ? listed : every & listed;
                anyHit = anyHit || hit;
                everyHit = everyHit && hit;
            }
            // The union and intersection are built here from plain runs of each scheme before the
            // target's period.
            QCOMPARE(c.ensemble[0].draws[i].results, static_cast<int>(any.size()));
            QCOMPARE(c.ensemble[2].draws[i].results, static_cast<int>(every.size()));
            QCOMPARE(c.ensemble[0].draws[i].hit, anyHit);
            QCOMPARE(c.ensemble[2].draws[i].hit, everyHit);
            QVERIFY(c.ensemble[1].draws[i].results <= any.size());
            QVERIFY(c.ensemble[1].draws[i].results >= every.size());
            unionCounts << any.size();
        }
        // More than one union size shows that the targets differ.
        QVERIFY(unionCounts.size() > 1);
        QVERIFY(c.ensemble[2].summary.meanResults > 0);

        // Today's ensemble: the union and the intersection of the runs on the whole history.
        QSet<int> any;
        QSet<int> every;
        for (std::size_t k = 0; k < schemes.size(); ++k) {
            QSet<int> listed;
            // The history ends at 2013040, so runs before 2013041 use all of it.
            for (const FilterResult& r : fixture::resultsBefore(schemes[k], stored, 2013041))
                listed << r.number;
            any |= listed;
            every = k == 0 ? listed : every & listed;
        }
        const auto numbersOf = [](const EnsembleToday& today) {
            QList<int> numbers;
            for (const FilterResult& r : today.results)
                numbers << r.number;
            return numbers;
        };
        QList<int> anyList = any.values();
        QList<int> everyList = every.values();
        std::sort(anyList.begin(), anyList.end());
        std::sort(everyList.begin(), everyList.end());
        // ensembleToday with 1 gives the union and with 3 the intersection, each sorted ascending
        // by number.
        QCOMPARE(numbersOf(ensembleToday(schemes, newest, 1)), anyList);
        QCOMPARE(numbersOf(ensembleToday(schemes, newest, 3)), everyList);
        QVERIFY(!everyList.isEmpty());
    }

    void comparisonRefusesAndCancels() {
        const auto newest = newestFirst(fixture::spreadDraws());
        const auto targets = targetsOf(newest, 5);
        // 组选邻孤传 without its sets cannot run.
        const SchemeComparison refused = compareSchemes(
            {defaultFilterState(), schemeOf({"chkSZLGC"})}, newest, targets, kDefaultPrize, true);
        // 组选邻孤传 needs its sets, so scheme index 1 is refused and its message returned;
        // ensembleToday then lists nothing.
        QCOMPARE(refused.refused, std::optional<std::size_t>(1));
        QCOMPARE(refused.refusal, QStringLiteral("请设置邻孤传号码。"));
        QVERIFY(ensembleToday({schemeOf({"chkSZLGC"})}, newest, 1).results.empty());
        const SchemeComparison cancelled =
            compareSchemes({defaultFilterState(), defaultFilterState()}, newest, targets,
                           kDefaultPrize, true, [](int) { return false; });
        QVERIFY(cancelled.cancelled);
        // A cancelled comparison has no ensembles.
        QVERIFY(cancelled.ensemble.empty());
    }

    void comparisonTableAndChart() {
        const Backtest b = handMade({{50000, true}, {0, false}, {100000, true}, {20, false}});
        const SchemeFigures figures = schemeFigures(QStringLiteral("甲"), b);
        // The two misses are not next to each other, so the longest miss is 1. The expectation is
        // 0.5 + 0 + 1 + 20 / 100000 = 1.5002.
        QCOMPARE(figures.longestMiss, 1);
        QCOMPARE(figures.expectation, 1.5002);
        const analysis::Table table = comparisonTable({figures});
        QCOMPARE(table.columnCount(), 12);
        QCOMPARE(table.column(11).heading, QStringLiteral("显著性"));
        // 2 hits of 4 is 50.00%. The mean count is (50000 + 0 + 100000 + 20) / 4 = 37505.00, the
        // cost 150020 × 2 = 300040, the prize 2 × 100000 and the net 200000 - 300040 = -100040. 2
        // / 1.5002 shows as 1.33.
        QCOMPARE(rowTexts(table, 0),
                 (QStringList{"甲", "4", "2", "50.00%", "37505.00", "300040", "200000", "-100040",
                              "1", "1.50", "1.33", "50%"}));
        const analysis::Table ensemble = ensembleTable({figures});
        QCOMPARE(ensemble.column(0).heading, QStringLiteral("组合"));
        QCOMPARE(ensemble.columnCount(), 7);
        QCOMPARE(ensembleName(2), QStringLiteral("至少 2 个"));

        const chart::Chart c =
            chart::comparisonChart({figures, schemeFigures("乙", handMade({{10, false}}))});
        QCOMPARE(c.series.size(), std::size_t(3));
        QCOMPARE(c.series[0].points[0].label, QStringLiteral("甲"));
        QCOMPARE(c.series[0].points[0].x, 37505.0);
        // Each scheme is a point at its mean count (x) and its hit rate in percent (y).
        QCOMPARE(c.series[0].points[0].y, 50.0);
        const chart::Series& chance = c.series.back();
        QVERIFY(chance.dotted);
        // The dotted chance line has y = x / 1000, since x / 100000 as a percent is x / 1000.
        QCOMPARE(chance.points.back().y, chance.points.back().x / 1000);
        QCOMPARE(c.bottomTitle, QStringLiteral("平均注数"));
        QVERIFY(c.bottom.valueScale);
    }

    void moneyReplayOfFiveDrawsByHand() {
        // 400 %: a win must pay five times the cycle's stake. Cap 40000.
        //  1: 1000 bets, hit: x1, 2000 staked, 100000 won; the cycle ends.
        //  2: no bets: not played.
        //  3: 5000 bets: x1, 10000 (a win would pay 9 times).
        //  4: 6000 bets: x1 makes 22000 (3.5 times), x2 34000 (4.9 times).
        //  5: 2000 bets: x2 would make 42000, above the cap: the plan breaks, the hit is lost.
        const Backtest b =
            handMade({{1000, true}, {0, false}, {5000, false}, {6000, false}, {2000, true}});
        const MoneyReplay replay = replayMoney(b, {400, 1, 40000, 100000});
        const analysis::Table table = replayDrawsTable(replay);
        QCOMPARE(table.rowCount(), 5);
        // The columns are period, bets, multiple, stake, cycle stake, prize, balance and a mark. A
        // hit ends the cycle, so 2013003 starts a new cycle stake at 10000.
        QCOMPARE(rowTexts(table, 0),
                 (QStringList{"2013001", "1000", "1", "2000", "2000", "100000", "98000", "中"}));
        QCOMPARE(rowTexts(table, 1),
                 (QStringList{"2013002", "0", "0", "0", "0", "0", "98000", ""}));
        QCOMPARE(rowTexts(table, 2),
                 (QStringList{"2013003", "5000", "1", "10000", "10000", "0", "88000", ""}));
        QCOMPARE(rowTexts(table, 3),
                 (QStringList{"2013004", "6000", "2", "24000", "34000", "0", "64000", ""}));
        // A broken draw stakes nothing and leaves the balance at 64000; its hit brings no prize,
        // and the cycle stake stays at 34000.
        QCOMPARE(rowTexts(table, 4),
                 (QStringList{"2013005", "2000", "0", "0", "34000", "0", "64000", "断"}));
        const analysis::Table summary = replaySummaryTable(replay);
        QStringList lines;
        for (int row = 0; row < summary.rowCount(); ++row)
            lines << rowTexts(summary, row).join(',');
        // 2000 + 10000 + 24000 = 36000 staked. The balance falls from 98000 to 64000, a drawdown
        // of 34000. The two cycles are the one ended by the hit and the one still open.
        QCOMPARE(lines,
                 (QStringList{"总投入,36000", "总奖金,100000", "盈亏,64000", "最大回撤,34000",
                              "所需资金,34000", "周期数,2", "断档次数,1"}));

        const chart::Chart c = chart::moneyReplayChart(replay);
        QCOMPARE(c.series.size(), std::size_t(1));
        QCOMPARE(c.series[0].points.size(), std::size_t(5));
        // Points are coloured for a hit or a break and carry no colour otherwise; y is the balance
        // after the draw.
        QCOMPARE(c.series[0].points[0].colour, std::optional(chart::kReplayHitColour));
        QCOMPARE(c.series[0].points[1].colour, std::optional<analysis::Rgb>());
        QCOMPARE(c.series[0].points[4].colour, std::optional(chart::kReplayBreakColour));
        QCOMPARE(c.series[0].points[3].y, 64000.0);
        QCOMPARE(c.series[0].points[3].label, QStringLiteral("2013004"));
    }

    void moneyReplayFollowsTheCalculator() {
        // Twenty misses of 20 bets at 100 %, from multiple 1: the calculator's default plan.
        std::vector<std::pair<int, bool>> draws(20, {20, false});
        // With no hits there is a single cycle, so each row must match the default bet plan's
        // multiple and running total.
        const MoneyReplay replay = replayMoney(handMade(draws), {});
        const tools::BetPlan plan = tools::computeBetPlan({});
        QCOMPARE(replay.draws.size(), plan.rows.size());
        for (std::size_t i = 0; i < plan.rows.size(); ++i) {
            QCOMPARE(replay.draws[i].multiple, plan.rows[i].multiple);
            QCOMPARE(replay.draws[i].cycleStake, plan.rows[i].cumulative);
        }
        QCOMPARE(replay.summary.cycles, 1);
        QCOMPARE(replayRuleError({}), QString());
        // The rule's fields are percent, start multiple, capital cap and prize per bet; a cap of 0
        // or a start multiple of 0 is refused.
        QCOMPARE(replayRuleError({100, 1, 0, 100000}),
                 QStringLiteral("资金上限应为 1 到 100000000。"));
        QCOMPARE(replayRuleError({100, 0, 8000000, 100000}),
                 QStringLiteral("起始倍数应为 1 到 500。"));
    }

    void drawdowns_data() {
        QTest::addColumn<QList<long long>>("cumulative");
        QTest::addColumn<long long>("drawdown");
        // Falls are measured from a running peak that starts at 0 before the first draw. In {-20,
        // 50, 10, 80, -30} that is 80 down to -30 = 110, and in {100, -50, 20, 0} it is 100 down
        // to -50 = 150.
        QTest::newRow("none") << QList<long long>{} << 0LL;
        QTest::newRow("only rising") << QList<long long>{5, 10} << 0LL;
        QTest::newRow("below the 0 before the first draw") << QList<long long>{-5} << 5LL;
        QTest::newRow("the later fall is larger")
            << QList<long long>{-20, 50, 10, 80, -30} << 110LL;
        QTest::newRow("the earlier fall is larger") << QList<long long>{100, -50, 20, 0} << 150LL;
    }

    void drawdowns() {
        QFETCH(QList<long long>, cumulative);
        QFETCH(long long, drawdown);
        QCOMPARE(largestDrawdown(std::vector<long long>(cumulative.begin(), cumulative.end())),
                 drawdown);
    }
};

QTEST_GUILESS_MAIN(TestSchemeLab)
#include "tst_scheme_lab.moc"
