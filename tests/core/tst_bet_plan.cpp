/*
 * Qt tests for the betting plan calculation. computeBetPlan turns a BetPlanInput into one row per
 * period (multiple, stake, cumulative stake, prize, gain, yield) plus an end state. betPlanTable
 * renders those rows as text cells, and betPlanMessage gives the text for an end state.
 * betPlanFieldError checks one input field against its range. The tests recompute the row rules
 * independently and also cover both ways a plan can stop early.
 */
#include "core/tools/bet_plan.h"

#include <QTest>

using namespace pentad::tools;

// Registering these types lets BetPlanInput and BetPlanField be used as QTest data columns in the
// _data functions.
Q_DECLARE_METATYPE(BetPlanInput)
Q_DECLARE_METATYPE(BetPlanField)

namespace {

// Only the four main fields and the optional second-half percent are set. Every other field,
// startMultiple for example, keeps its BetPlanInput default.
BetPlanInput input(int periods, int bets, int prize, int percent,
                   std::optional<int> secondHalf = {}) {
    BetPlanInput in;
    in.periods = periods;
    in.bets = bets;
    in.prize = prize;
    in.percent = percent;
    in.secondHalfPercent = secondHalf;
    return in;
}

// Gathers every cell text of one table row, left to right, so a whole row can be compared in one
// QCOMPARE.
QStringList rowTexts(const pentad::analysis::Table& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts << table.cell(row, c).text;
    return texts;
}

} // namespace

class TestBetPlan : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // With the defaults every row has a stake of 40 and a prize of 100000. Row 0 therefore gains
    // 99960 on 40 spent, a yield of 99960/40 = 2499, shown as 249900.00%. Row 19 has a cumulative
    // stake of 800 and gains 99200, which gives 124, shown as 12400.00%.
    void theDefaultsKeepMultipleOne() {
        const BetPlan plan = computeBetPlan(BetPlanInput{});
        QCOMPARE(plan.end, BetPlanEnd::Complete);
        QCOMPARE(plan.rows.size(), std::size_t(20));
        for (const BetPlanRow& row : plan.rows)
            QCOMPARE(row.multiple, 1);
        const auto table = betPlanTable(plan);
        QCOMPARE(table.column(6).heading, QStringLiteral("收益率"));
        // Column 7 is hidden for this plan, and its cell text is empty in both rows checked.
        QVERIFY(!table.column(7).visible);
        QCOMPARE(rowTexts(table, 0),
                 (QStringList{"1", " 1倍", "40", "40", " 100000", " 99960", " 249900.00%", ""}));
        QCOMPARE(rowTexts(table, 19),
                 (QStringList{"20", " 1倍", "40", "800", " 100000", " 99200", " 12400.00%", ""}));
        // A Complete plan has no message to show.
        QVERIFY(betPlanMessage(plan.end).isEmpty());
    }

    void theMultipleRisesJustEnough() {
        // 10000 bets at 80000 a win: period 3 needs multiple 2 for 100 %.
        const BetPlan plan = computeBetPlan(input(3, 10000, 80000, 100));
        // Stakes here are 2 × multiple × bets, so period 1 costs 20000, and period 2 brings the
        // cumulative stake to 40000 with a yield of exactly 1.0.
        QCOMPARE(plan.end, BetPlanEnd::Complete);
        // At multiple 1, period 3 would reach a cumulative stake of 60000 and gain only 20000, a
        // yield of 0.33. Multiple 2 spends 40000 for a cumulative stake of 80000 and a prize of
        // 160000, so the gain is 80000 and the yield is 1.0.
        QCOMPARE(plan.rows[2].multiple, 2);
        QCOMPARE(plan.rows[2].cumulative, 80000);
        QCOMPARE(plan.rows[2].yield, 1.0f);
    }

    void halvesOfFivePeriods() {
        // Periods 1-3 use the first half's 100 %, periods 4 and 5 the second half's 200 %.
        const BetPlan plan = computeBetPlan(input(5, 10000, 80000, 100, 200));
        // The split is at (5 + 1) / 2 = 3, so the middle period belongs to the first half.
        QCOMPARE(plan.rows.size(), std::size_t(5));
        QCOMPARE(plan.rows[2].multiple, 2);
        QCOMPARE(plan.rows[2].yield, 1.0f);
        // Period 4 spends 20000m on top of the 80000 already staked and wins 80000m. A 200 % yield
        // needs 80000m − (80000 + 20000m) ≥ 2 × (80000 + 20000m), which gives m ≥ 12. At m = 12
        // the cumulative stake is 320000 and the gain 640000, exactly 2.0.
        QCOMPARE(plan.rows[3].multiple, 12);
        QCOMPARE(plan.rows[3].yield, 2.0f);
        QVERIFY(plan.rows[4].yield >= 2.0f);
        const BetPlan whole = computeBetPlan(input(5, 10000, 80000, 100));
        // With 100 % throughout, the same inequality becomes 40000m ≥ 160000, so the multiple only
        // needs to reach 4.
        QCOMPARE(whole.rows[3].multiple, 4);
    }

    // The cases are the defaults, a long plan, and a plan with halves at very different percents.
    void everyRowReachesItsYieldWithTheSmallestRise_data() {
        QTest::addColumn<BetPlanInput>("in");
        QTest::newRow("defaults") << BetPlanInput{};
        QTest::newRow("many bets") << input(30, 5000, 100000, 100);
        QTest::newRow("halves") << input(12, 3000, 90000, 50, 300);
    }
    // Rebuilds each row's rule from the inputs. The yield reaches its half's percent, the multiple
    // never falls, and any rise is the smallest that works. The stake, cumulative stake and gain
    // must also be consistent.
    void everyRowReachesItsYieldWithTheSmallestRise() {
        QFETCH(BetPlanInput, in);
        const BetPlan plan = computeBetPlan(in);
        long long previous = in.startMultiple;
        long long cumulative = 0;
        for (const BetPlanRow& row : plan.rows) {
            // Periods after (periods + 1) / 2 use the second-half percent when one is given, the
            // same split the plan itself follows.
            const int percent = in.secondHalfPercent && row.period > (in.periods + 1) / 2
                                    ? *in.secondHalfPercent
                                    : in.percent;
            // The wanted ratio is converted to float because row.yield is a float. Comparing in
            // double could fail on rounding alone.
            const float wanted = static_cast<float>(percent / 100.0);
            QVERIFY(row.yield >= wanted);
            QVERIFY(row.multiple >= previous);
            if (row.multiple > previous) {
                // When the multiple rose, one step lower (less) must miss the wanted yield. That
                // proves the rise was no larger than needed.
                const long long less = row.multiple - 1;
                // The stake at a multiple is 2 × multiple × bets, added to what earlier periods
                // already spent.
                const long long spent = cumulative + 2 * less * in.bets;
                QVERIFY(static_cast<float>(double(less * in.prize - spent) / double(spent)) <
                        wanted);
            }
            // The cumulative stake is the running sum of stakes, and the gain is the prize less
            // that sum.
            cumulative += row.stake;
            QCOMPARE(row.cumulative, cumulative);
            QCOMPARE(row.gain, row.prize - row.cumulative);
            previous = row.multiple;
        }
    }

    void aSchemeThatCannotReachItsYield() {
        // A 500 % yield over 20 periods cannot be met.
        const BetPlan plan = computeBetPlan(input(20, 10000, 80000, 500));
        QCOMPARE(plan.end, BetPlanEnd::Infeasible);
        // An infeasible plan keeps no partial rows.
        QVERIFY(plan.rows.empty());
        QCOMPARE(betPlanMessage(plan.end), QStringLiteral("无法计算该方案，请重新输入计算条件。"));
    }

    void theStakeLimitStopsThePlan() {
        // At 200 % over 30 periods the stakes grow past the 8000000 limit before the last period.
        const BetPlan plan = computeBetPlan(input(30, 10000, 80000, 200));
        QCOMPARE(plan.end, BetPlanEnd::OverLimit);
        // Unlike the infeasible case, the rows computed before the limit are kept.
        QVERIFY(!plan.rows.empty());
        QVERIFY(plan.rows.size() < 30);
        QVERIFY(plan.rows.back().cumulative <= 8000000);
        QCOMPARE(betPlanMessage(plan.end),
                 QStringLiteral("您已经超过了系统计算上限,该方案不太适合倍投。"));
        // The next period would pass the limit even at the multiple carried over.
        QVERIFY(plan.rows.back().cumulative + plan.rows.back().stake > 8000000);
    }

    void inputsOutsideTheirRanges_data() {
        QTest::addColumn<BetPlanField>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("error");
        // An empty error text means the value is accepted.
        QTest::newRow("in range") << BetPlanField::Bets << 20 << "";
        QTest::newRow("no bets") << BetPlanField::Bets << 0 << "投入注数应为 1 到 10000。";
        QTest::newRow("prize too small")
            << BetPlanField::Prize << 79999 << "单注奖金应为 80000 到 120000。";
        QTest::newRow("four-digit periods")
            << BetPlanField::Periods << 1000 << "投入期数应为 0 到 999。";
        // The yield lists offer 1000 and 2000: a yield takes four digits.
        QTest::newRow("the longest yield item") << BetPlanField::Percent << 2000 << "";
        QTest::newRow("second half 1000") << BetPlanField::SecondHalfPercent << 1000 << "";
        // 10000 has five digits and falls outside the 0-9999 range.
        QTest::newRow("second half")
            << BetPlanField::SecondHalfPercent << 10000 << "后半程收益率应为 0 到 9999。";
    }
    void inputsOutsideTheirRanges() {
        QFETCH(BetPlanField, field);
        QFETCH(int, value);
        // QTEST compares the result with the "error" column of the current data row.
        QTEST(betPlanFieldError(field, value), "error");
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestBetPlan)
#include "tst_bet_plan.moc"
