/*
 * Checks scheme checking. schemeSteps reports, condition by condition, how many candidates each
 * removes alone and in turn. runBacktest replays a scheme against target draws, and each target
 * sees only the draws before it. backtestTargets chooses those targets, and checkPrizes scores a
 * fixed bet list. The scheme_fixture helpers turn "name=value" setting strings into a FilterState
 * and build numbered draw histories, with periods from 2013001 on, for these checks.
 */
#include "scheme_fixture.h"

#include "core/filter/backtest.h"
#include "core/filter/filter_request.h"
#include "core/filter/prize_check.h"
#include "core/filter/scheme_steps.h"

#include <QTest>

using namespace pentad;
using namespace pentad::filter;

using fixture::newestFirst;
using fixture::oldestFirst;
using fixture::schemeOf;

namespace {

// 万千百十 fixed at 1234: ten candidates.
const QStringList kPads1234 = {"txtSW=1", "txtSQ=2", "txtSB=3", "txtSS=4"};

// Orders the stored draws newest first, takes the newest `targets` draws as targets, and runs with
// the default prize and no cancel callback. The error text is not read here.
Backtest backtestOf(const QStringList& settings, const std::vector<store::Draw>& stored,
                    int targets, int threads = 0) {
    const auto newest = newestFirst(stored);
    QString error;
    const auto chosen = backtestTargets(newest, {targets, {}, {}}, &error);
    return runBacktest(schemeOf(settings), newest, chosen, kDefaultPrize, {}, threads);
}

} // namespace

class TestSchemeCheck : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stepsOfThreeConditions() {
        // 200 candidates 100de and 200de. 和值 3..5 passes 21 of them, 十 > 个 (tolerant) 90,
        // 最大码 2 14; of the 21, 12 have the largest digit 2, and 10022 is killed. The vote
        // (at least one failure) keeps the 6 whose 十 is not above 个.
        const FilterState scheme = schemeOf(
            {"txtSW=12", "txtSQ=0", "txtSB=0", "chkSSum", "txtSSum=54321|3,4,5;", "chkSSGCmp",
             "chkSSGCmpWrong", "cmbSSGCmp=0", "chkSZDM", "txtSZDM=2", "chkSJJC", "txtSJJC=10022;",
             "chkSTotalWrong", "cmbSTotalWrongMin=1", "cmbSTotalWrong=0"});
        const FilterPlan plan = compileFilter(scheme);
        const SchemeSteps steps = schemeSteps(plan);
        QCOMPARE(steps.steps.size(), std::size_t(6));
        // Each row is the step's name, its count removed alone, its count removed in turn ("-"
        // where the step has none) and the candidates left after it.
        const auto row = [&](std::size_t i) {
            const SchemeStep& s = steps.steps[i];
            return QStringList{s.name, s.alone ? QString::number(*s.alone) : "-",
                               s.inTurn ? QString::number(*s.inTurn) : "-",
                               QString::number(s.left)};
        };
        // The pads allow 2 × 1 × 1 × 10 × 10 = 200 candidates.
        QCOMPARE(row(0), (QStringList{"选号范围（万千百十个）", "-", "-", "200"}));
        // 179 removed leaves 21.
        QCOMPARE(row(1), (QStringList{"和值", "179", "179", "21"}));
        // A tolerant step only marks failures, so nothing is removed in turn and 21 stay.
        QCOMPARE(row(2), (QStringList{"十个比较", "110", "-", "21"}));
        QVERIFY(steps.steps[2].tolerant);
        // Alone it removes 200 - 14 = 186; in turn it removes 21 - 12 = 9.
        QCOMPARE(row(3), (QStringList{"最大码", "186", "9", "12"}));
        QCOMPARE(row(4), (QStringList{"必杀号", "1", "1", "11"}));
        // The vote removes 5 of the 11, leaving the 6 whose tens digit is not above the units
        // digit.
        QCOMPARE(row(5), (QStringList{"容错总数", "-", "5", "6"}));
        QCOMPARE(steps.results, 6);
        // The step total must agree with a plain filter run of the same plan.
        QCOMPARE(runFilter(plan).results.size(), std::size_t(6));
        const analysis::Table table = schemeStepsTable(steps);
        QCOMPARE(table.rowCount(), 6);
        QCOMPARE(table.cell(1, 1).text, QStringLiteral("过滤1"));
    }

    void stepsNameTheEntriesOfTolerantLists() {
        const SchemeSteps steps = schemeSteps(compileFilter(fixture::stateOf(
            {"chkSCNY", "txtSCNY=C07:0,3-W;C07:0,3-W;C11:1;", "chkSJJB", "txtSJJB=12345;"})));
        // A must-appear list reports how many bets it keeps rather than how many it removes.
        QCOMPARE(steps.steps[1].name, QStringLiteral("必出号"));
        QCOMPARE(steps.steps[1].note, QStringLiteral("保留 1 注"));
        // Identical tolerant entries merge into one step marked ×2, while a different entry gets
        // its own step.
        QCOMPARE(steps.steps[2].name, QStringLiteral("除N余数：C07:0,3-W ×2"));
        QCOMPARE(steps.steps[3].name, QStringLiteral("除N余数：C11:1"));
        QCOMPARE(steps.results,
                 static_cast<int>(runFilter(compileFilter(fixture::stateOf(
                                                {"chkSCNY", "txtSCNY=C07:0,3-W;C07:0,3-W;C11:1;",
                                                 "chkSJJB", "txtSJJB=12345;"})))
                                      .results.size()));
    }

    void historyChangesTheOutcomeFromDrawToDraw() {
        // 开奖号码 over the latest 5 draws: each target sees only the draws before it.
        const auto stored =
            oldestFirst({11111, 11111, 11111, 11111, 12340, 12341, 12342, 12343, 12340});
        // Targets are the newest 4 draws, 2013006 to 2013009, and the candidates are 12340 to
        // 12349. Before 2013006 the last five draws hold one of them (12340), leaving 9; each
        // later target sees one more, giving 8, 7 and 6. 2013009's number 12340 is among those
        // excluded, so it misses.
        const Backtest b =
            backtestOf(kPads1234 + QStringList{"chkSHistory", "cmbSHistory=0"}, stored, 4);
        QCOMPARE(b.draws.size(), std::size_t(4));
        QList<int> counts;
        QList<bool> hits;
        for (const BacktestDraw& d : b.draws) {
            counts << d.results;
            hits << d.hit;
        }
        // b.draws lists the targets oldest first.
        QCOMPARE(counts, (QList<int>{9, 8, 7, 6}));
        QCOMPARE(hits, (QList<bool>{true, true, true, false}));
        QCOMPARE(b.draws.back().period, 2013009);
        QCOMPARE(b.draws.back().rejectedBy, QStringList{"开奖号码"});
        QCOMPARE(b.draws.back().verdict(), QStringLiteral("被排除：开奖号码"));
        QCOMPARE(b.summary.hits, 3);
        // Each listed bet costs 2, summed over every target's count.
        QCOMPARE(b.summary.cost, 2LL * (9 + 8 + 7 + 6));
        QCOMPARE(b.summary.prize, 3LL * kDefaultPrize);
        QCOMPARE(b.summary.fewestResults, 6);
        QCOMPARE(b.summary.mostResults, 9);
        QCOMPARE(b.units.size(), std::size_t(1));
        // The history unit passed three targets and failed one, so its longest run of failures is
        // 1.
        QCOMPARE(b.units[0].passes, 3);
        QCOMPARE(b.units[0].currentRun, -1);
        QCOMPARE(b.units[0].longestFailureRun, 1);
    }

    void reasons_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<QString>("verdict");
        // The rows cover each kind of verdict: outside the pads, killed, rejected by a unit,
        // rejected by the vote, and tolerated.
        QTest::newRow("pads") << kPads1234 << 66666 << "不在选号范围内";
        QTest::newRow("kill") << kPads1234 + QStringList{"chkSJJC", "txtSJJC=12343;"} << 12343
                              << "必杀号";
        QTest::newRow("rejecting unit")
            << kPads1234 + QStringList{"chkSSum", "txtSSum=54321|10;"} << 12343 << "被排除：和值";
        // Fails one of two tolerant units; the vote asks for two failures.
        QTest::newRow("vote") << kPads1234 + QStringList{"chkSSum",           "chkSSumWrong",
                                                         "txtSSum=54321|10;", "chkSHeWei",
                                                         "chkSHeWeiWrong",    "txtSHeWei=54321|3;",
                                                         "chkSTotalWrong",    "cmbSTotalWrongMin=2",
                                                         "cmbSTotalWrong=3"}
                              << 12343 << "容错总数（容错 1）";
        // A single tolerated failure with no vote leaves the number listed, so this is the one row
        // that hits.
        QTest::newRow("tolerated")
            << kPads1234 + QStringList{"chkSSum", "chkSSumWrong", "txtSSum=54321|10;"} << 12343
            << "容错 1：和值";
    }

    void reasons() {
        QFETCH(QStringList, settings);
        QFETCH(int, drawn);
        QFETCH(QString, verdict);
        // The history is 11111 followed by the drawn number, so the single target is the drawn
        // number.
        const Backtest b = backtestOf(settings, oldestFirst({11111, drawn}), 1);
        QCOMPARE(b.draws.size(), std::size_t(1));
        QCOMPARE(b.draws[0].verdict(), verdict);
        // A hit only happens when the verdict is a tolerated one.
        QCOMPARE(b.draws[0].hit, verdict.startsWith("容错 1："));
    }

    void backtestEqualsPlainRuns_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("some rejecting, some tolerant") << QStringList{
            "txtSW=0123",     "chkSHistory",
            "cmbSHistory=0",  "chkSCLSWQ",
            "cmbSCLSWQ=0",    "chkSCLSZu",
            "cmbSCLSZu=0",    "chkSCLSZ4",
            "chkSCLSZ4Wrong", "cmbSCLSZ4=1",
            "chkSCLSD3",      "cmbSCLSD3=2",
            "chkSCLSWJH",     "cmbSCLSWJH=4",
            "chkSSum",        "txtSSum=54321|10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25;"};
        // Every history row, tolerant, with the vote letting at most two failures through.
        QStringList every = {"chkSTotalWrong", "cmbSTotalWrong=1"};
        // Builds, from the catalogue, every row that has a Window control: each is enabled, made
        // tolerant and given window 1.
        for (const ConditionSpec* row : Catalogue::instance().rows())
            if (const ControlSpec* window = row->control(ControlRole::Window))
                every << row->enableBox << row->toleranceBox << window->name + "=1";
        QTest::newRow("every history row") << every;
    }

    void backtestEqualsPlainRuns() {
        QFETCH(QStringList, settings);
        // History rows at small windows over 40 draws; the newest 20 are the targets.
        const auto stored = fixture::spreadDraws();
        const Backtest b = backtestOf(settings, stored, 20);
        QCOMPARE(b.draws.size(), std::size_t(20));
        QSet<int> counts;
        for (const BacktestDraw& d : b.draws) {
            counts << d.results;
            // Each target is rerun as a plain filter over the draws before its period; the
            // backtest's count and hit must match that run.
            const auto results = fixture::resultsBefore(schemeOf(settings), stored, d.period);
            QCOMPARE(d.results, static_cast<int>(results.size()));
            QCOMPARE(d.hit, fixture::lists(results, d.number));
        }
        QVERIFY(counts.size() > 1); // the windows change the outcome from draw to draw
        // One worker or several give the same.
        const Backtest alone = backtestOf(settings, stored, 20, 1);
        const Backtest three = backtestOf(settings, stored, 20, 3);
        for (std::size_t i = 0; i < b.draws.size(); ++i) {
            QCOMPARE(alone.draws[i].results, b.draws[i].results);
            QCOMPARE(three.draws[i].results, b.draws[i].results);
        }
    }

    void targetsAndCancelling() {
        const auto newest = newestFirst(oldestFirst({1, 2, 3, 4, 5}));
        QString error;
        // Asking for 30 targets from 5 draws gives all 5 rather than an error.
        QCOMPARE(backtestTargets(newest, {30, {}, {}}, &error).size(), std::size_t(5));
        // Both period bounds are inclusive, and the list starts at the earlier period.
        const auto range = backtestTargets(newest, {30, 2013002, 2013003}, &error);
        QCOMPARE(range.size(), std::size_t(2));
        QCOMPARE(range.front().period, 2013002);
        // A range past the stored draws gives no targets and writes the error.
        QVERIFY(backtestTargets(newest, {30, 2014001, {}}, &error).empty());
        QCOMPARE(error, QStringLiteral("所选范围内没有开奖数据。"));
        const Backtest cancelled =
            runBacktest(defaultFilterState(), newest, backtestTargets(newest, {5, {}, {}}, &error),
                        kDefaultPrize, [](int) { return false; });
        QVERIFY(cancelled.cancelled);
        QCOMPARE(prizeError(kDefaultPrize), QString());
        QCOMPARE(prizeError(79999), QStringLiteral("单注奖金应为 80000 到 120000。"));
    }

    void prizeCheckCountsRepeatedBets() {
        const auto draws = oldestFirst({12345, 0, 54321});
        // Each copy of a repeated bet is scored on its own, so 12345 twice wins twice in 2013001.
        const PrizeCheck check = checkPrizes({12345, 12345, 54321}, draws, 100000);
        QCOMPARE(check.periods.size(), std::size_t(3));
        QCOMPARE(check.periods[0].wins, 2); // bought twice, wins twice
        QCOMPARE(check.periods[0].prize, 200000LL);
        QCOMPARE(check.periods[1].wins, 0);
        QCOMPARE(check.periods[2].wins, 1);
        // 3 bets over 3 periods at 2 each make 18.
        QCOMPARE(check.cost, 3 * 6LL);
        QCOMPARE(check.prize, 300000LL);
        QCOMPARE(check.net(), 300000LL - 18);
        // repeated counts the one extra copy of 12345.
        QCOMPARE(check.repeated, 1);
        QVERIFY(prizeCheckNote(check).contains(QStringLiteral("重复")));
        const analysis::Table table = prizeCheckTable(check);
        // There is one row per period plus a total row.
        QCOMPARE(table.rowCount(), 4);
        QCOMPARE(table.cell(3, 0).text, QStringLiteral("合计"));
        QCOMPARE(table.cell(3, 4).text, QStringLiteral("300000"));
    }
};

QTEST_GUILESS_MAIN(TestSchemeCheck)
#include "tst_scheme_check.moc"
