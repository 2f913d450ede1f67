/*
 * Tests the search that tunes a filter scheme. A TuningSpace built from a scheme exposes knobs and
 * dials whose levels turn into variant schemes and change texts, and VariantBacktest scores
 * variants. tuneScheme searches levels over the training draws that tuningDraws picks and reports
 * rows that carry both training and held-out figures. The helpers build synthetic draw histories
 * of a chosen digit sum and a scheme that uses every kind of knob. The tests check that fast
 * figures match runBacktest, that levels map to exact scheme texts, that only training draws steer
 * the search, that one seed repeats its rows, and that spans which do not fit are refused with a
 * message.
 */
#include "scheme_fixture.h"

#include "core/filter/backtest.h"
#include "core/lab/scheme_tuning.h"

#include <QTest>

#include <random>

using namespace pentad;
using namespace pentad::filter;
using namespace pentad::lab;

using fixture::newestFirst;
using fixture::schemeOf;

namespace {

// A scheme that uses every kind of knob: a tolerant value list, an entry list of sums, value
// boxes, a tolerant entry list written twice, history rows (one tolerant) and the vote.
FilterState everyKnob() {
    // Entries with "=" give a text or combo index and bare names set a box checked, as the later
    // text, checked and index reads show; the C07 entry written twice is what makes its tolerance
    // count start at 2 in the knob test.
    return schemeOf(
        {"chkSSum",
         "txtSSum=54321|10,12,14,15,16,17,18,19,20,21,22,23,24,25,27,30;",
         "chkSAC",
         "chkSACWrong",
         "txtSAC=3,4,5,6,7,8,9",
         "chkSJOShu",
         "txtSJOShu=54321|1,2,3,4;",
         "chkSLian",
         "chkSLian0",
         "chkSLian2",
         "chkSLian3",
         "chkSCNY",
         "txtSCNY=C07:0,1,2,3,4-W;C07:0,1,2,3,4-W;C09:0,1,2,3,4,5-W;C13:1,2,3,4,5,6,7,8,9;",
         "chkSHistory",
         "cmbSHistory=0",
         "chkSCLSZu",
         "chkSCLSZuWrong",
         "cmbSCLSZu=2",
         "chkSTotalWrong",
         "cmbSTotalWrongMin=0",
         "cmbSTotalWrong=2"});
}

// Numbers of the given digit sum, spread over the space.
std::vector<int> numbersOfSum(int sum, int count, int seed) {
    std::vector<int> numbers;
    for (int i = seed; static_cast<int>(numbers.size()) < count; ++i) {
        // Multiplying by 7919 modulo 100000 scatters consecutive i over the five-digit space, so
        // the picks are not neighbours; for example i = 1 gives 7919, digit sum 26, which a sum of
        // 20 skips.
        const int n = static_cast<int>((static_cast<long long>(i) * 7919) % 100000);
        int s = 0;
        // Leading zeros add nothing, so a number below 10000 is summed as its shorter form.
        for (int m = n; m > 0; m /= 10)
            s += m % 10;
        if (s == sum)
            numbers.push_back(n);
    }
    // The search depends only on the arguments, so the same sum, count and seed always give the
    // same list, which the held-out test relies on for identical training draws.
    return numbers;
}

std::vector<store::Draw> joined(std::vector<int> older, const std::vector<int>& newer) {
    // The newer numbers go after the older ones, so after oldestFirst they are the latest draws,
    // which the tests treat as the held-out span.
    older.insert(older.end(), newer.begin(), newer.end());
    return fixture::oldestFirst(older);
}

SchemeTuning tune(const FilterState& scheme, const std::vector<store::Draw>& stored,
                  TuningSpans spans, TuningOptions options) {
    const auto newest = newestFirst(stored);
    // No error text is asked for and the result is dereferenced unchecked, so callers must pass
    // spans that fit the stored draws.
    const std::optional<TuningDraws> draws = tuningDraws(newest, spans, nullptr);
    const TuningSpace space(scheme);
    // options arrives by value, so filling in the default knob choice here leaves the caller's
    // options untouched.
    if (options.knobs.empty())
        options.knobs = defaultKnobChoice(space);
    return tuneScheme(scheme, space, newest, *draws, options);
}

// The knob choice with the values of the named conditions added.
std::vector<bool> withValues(const TuningSpace& space, const QStringList& captions) {
    std::vector<bool> choice = defaultKnobChoice(space);
    // Only Values knobs whose name is listed are switched on; every other knob keeps its default
    // choice.
    for (std::size_t k = 0; k < space.knobs().size(); ++k)
        if (space.knobs()[k].kind == KnobKind::Values && captions.contains(space.knobs()[k].name))
            choice[k] = true;
    return choice;
}

// Flattens a table to one comma-joined string per row, so two whole tables can be compared with a
// single QCOMPARE.
QStringList rowTexts(const analysis::Table& table) {
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << table.cell(r, c).text;
        rows << cells.join(u',');
    }
    return rows;
}

} // namespace

// Each private slot is a Qt Test case; a slot ending in _data supplies the rows for the test of
// the same name.
class TestSchemeTuning : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Any variant's counts and hits are those of the backtest of the variant's scheme.
    void variantFiguresAreTheBacktests() {
        const std::vector<store::Draw> stored = fixture::spreadDraws();
        const auto newest = newestFirst(stored);
        // The targets are computed once and shared by both backtests, so any difference can only
        // come from how a variant is evaluated.
        const auto targets = backtestTargets(newest, {12, {}, {}}, nullptr);
        const FilterState scheme = everyKnob();
        const TuningSpace space(scheme);
        // With more than 20 dials, the random trials below exercise many knobs at once.
        QVERIFY(space.dials().size() > 20);
        // One VariantBacktest, built from the rows the space turns, serves all trials; only the
        // variant scheme changes between runs.
        VariantBacktest fast(scheme, space.rowsTurned(), newest, targets);
        std::mt19937 rng(5);
        for (int trial = 0; trial < 25; ++trial) {
            Levels levels = space.original();
            for (std::size_t i = 0; i < levels.size(); ++i)
                if (rng() % 3 == 0) {
                    const Dial& d = space.dials()[i];
                    levels[i] = d.lowest + static_cast<int>(rng() % (d.highest - d.lowest + 1));
                }
            // Level sets the space refuses are skipped, so fewer than 25 variants may actually be
            // compared.
            if (!space.allowed(levels))
                continue;
            const FilterState variant = space.schemeOf(levels);
            const VariantFigures figures = fast.run(variant);
            const Backtest b = runBacktest(variant, newest, targets, kDefaultPrize);
            QCOMPARE(figures.results.size(), b.draws.size());
            for (std::size_t t = 0; t < b.draws.size(); ++t) {
                QCOMPARE(figures.results[t], b.draws[t].results);
                QCOMPARE(figures.hits[t], b.draws[t].hit);
            }
        }
    }

    // What the knobs set in the scheme, and how a row names it.
    void knobsSetTheSchemeAndNameTheChange() {
        const FilterState scheme = everyKnob();
        const TuningSpace space(scheme);
        // Original levels describe no change, which is the baseline for the change text checked
        // below.
        QVERIFY(space.changes(space.original()).isEmpty());
        Levels levels = space.original();
        // Returns the nth dial, counting from zero, whose knob has the given name; nth only counts
        // down on a matching name, and 9999 comes back when none matches.
        const auto dialOf = [&space](const QString& knob, int nth = 0) {
            for (std::size_t i = 0; i < space.dials().size(); ++i)
                if (space.knobs()[space.dials()[i].knob].name == knob && nth-- == 0)
                    return i;
            return std::size_t{9999};
        };
        // 和值 drops 10 and 12; the first C07 entry counts three votes, C09 none; AC值
        // becomes rejecting; the vote allows four failures.
        std::size_t sumValues = 9999;
        // The first dial of the Values knob named 和值 and the dial after it stand for its first two
        // values, 10 and 12, so setting both to 0 drops them.
        for (std::size_t i = 0; i < space.dials().size(); ++i)
            if (space.knobs()[space.dials()[i].knob].kind == KnobKind::Values &&
                space.knobs()[space.dials()[i].knob].name == QStringLiteral("和值")) {
                sumValues = i;
                break;
            }
        levels[sumValues] = 0;
        levels[sumValues + 1] = 0;
        // Level 3 writes the C07 entry three times, and the change reads as tolerance 2→3.
        levels[dialOf(QStringLiteral("除N余数 C07:0,1,2,3,4"))] = 3;
        // Level 0 removes the -W mark from the C09 entry.
        levels[dialOf(QStringLiteral("除N余数 C09:0,1,2,3,4,5"))] = 0;
        levels[dialOf(QStringLiteral("AC值"))] = 0;
        // The second 容错总数 dial is the vote's highest; level 3 writes combo index 3, and the change
        // shows the range 0~3 becoming 0~4.
        levels[dialOf(QStringLiteral("容错总数"), 1)] = 3;
        QVERIFY(space.allowed(levels));
        const FilterState variant = space.schemeOf(levels);
        QCOMPARE(variant.text("txtSSum"), "54321|14,15,16,17,18,19,20,21,22,23,24,25,27,30;");
        QCOMPARE(variant.text("txtSCNY"), "C07:0,1,2,3,4-W;C07:0,1,2,3,4-W;C07:0,1,2,3,4-W;"
                                          "C09:0,1,2,3,4,5;C13:1,2,3,4,5,6,7,8,9;");
        QVERIFY(!variant.checked("chkSACWrong"));
        QCOMPARE(variant.index("cmbSTotalWrong"), 3);
        QCOMPARE(space.changes(levels),
                 "和值 去掉 10,12；除N余数 C07:0,1,2,3,4 容错 2→3；除N余数 C09:0,1,2,3,4,5 "
                 "不容错；AC值 不容错；容错总数 0~3→0~4");

        // An entry keeps one value at least; the vote's lowest stays at or below its highest.
        Levels empty = space.original();
        // Every dial of the 奇数个数 knob at level 0 would leave that entry with no value at all.
        for (std::size_t i = 0; i < space.dials().size(); ++i)
            if (space.knobs()[space.dials()[i].knob].name == QStringLiteral("奇数个数"))
                empty[i] = 0;
        QVERIFY(!space.allowed(empty));
        Levels crossed = space.original();
        // Raising the vote's lowest to 5 puts it above its highest, so the space refuses the
        // levels.
        crossed[dialOf(QStringLiteral("容错总数"), 0)] = 5;
        QVERIFY(!space.allowed(crossed));
    }

    // Two values of 和值 never drawn in the training span go, the one drawn stays.
    void dropsTheDeadValuesAndKeepsTheLiveOne() {
        const FilterState scheme = schemeOf({"chkSSum", "txtSSum=54321|19,20,21;"});
        // Thirty training draws all sum to 20 and the ten later held-out draws sum to 19, so
        // within training only 20 is ever drawn.
        const auto stored = joined(numbersOfSum(20, 30, 1), numbersOfSum(19, 10, 1));
        const TuningSpace space(scheme);
        TuningOptions options;
        options.knobs = withValues(space, {QStringLiteral("和值")});
        const SchemeTuning tuning = tune(scheme, stored, {30, 10}, options);
        QVERIFY(tuning.best);
        const TuningRow& best = tuning.rows[*tuning.best];
        QCOMPARE(best.changes, "和值 去掉 19,21");
        QCOMPARE(best.scheme.text("txtSSum"), "54321|20;");
        // Keeping only 20 still passes all 30 training draws.
        QCOMPARE(best.training.summary.hits, 30);
        QVERIFY(best.meetsAim);
    }

    // A tolerance the training draws need is not taken away: the variants without it miss
    // draws and are not offered as meeting the target.
    void aToleranceTheDrawsNeedIsKept() {
        // The drawn sums are 20, and one draw in three 30: 和值 20 only, tolerant.
        std::vector<int> numbers = numbersOfSum(20, 40, 1);
        // Indices 0, 3, … 39 are replaced, so 14 of the 40 draws sum to 30 and can pass the lone
        // 20 only through tolerance.
        for (std::size_t i = 0; i < numbers.size(); i += 3)
            numbers[i] = numbersOfSum(30, 1, static_cast<int>(i) + 1).front();
        const FilterState scheme =
            schemeOf({"chkSSum", "chkSSumWrong", "txtSSum=54321|20;", "chkSKuaDu", "chkSKuaDuWrong",
                      "txtSKuaDu=54321|0,1,2,3,4,5,6,7,8,9;"});
        // Empty options fall back to the default knob choice inside tune.
        const SchemeTuning tuning = tune(scheme, fixture::oldestFirst(numbers), {30, 10}, {});
        QVERIFY(tuning.best);
        // The first row is the unchanged scheme, so the best variant loses no training hit against
        // it.
        QCOMPARE(tuning.rows[*tuning.best].training.summary.hits,
                 tuning.rows.front().training.summary.hits);
        QVERIFY(!tuning.rows[*tuning.best].changes.contains(QStringLiteral("和值 不容错")));
        for (const TuningRow& row : tuning.rows)
            if (row.changes.contains(QStringLiteral("和值 不容错")))
                QVERIFY(!row.meetsAim);
    }

    // The search reads no held-out draw: held-out draws that would keep 19 if read change
    // nothing but the held-out figures.
    void theHeldOutDrawsAreNeverRead() {
        const FilterState scheme = schemeOf({"chkSSum", "txtSSum=54321|19,20,21;"});
        const TuningSpace space(scheme);
        TuningOptions options;
        options.knobs = withValues(space, {QStringLiteral("和值")});
        const std::vector<int> training = numbersOfSum(20, 30, 1);
        // Both runs share identical training draws and differ only in the held-out sum, 19 or 21.
        const SchemeTuning sum19 =
            tune(scheme, joined(training, numbersOfSum(19, 10, 1)), {30, 10}, options);
        const SchemeTuning sum21 =
            tune(scheme, joined(training, numbersOfSum(21, 10, 1)), {30, 10}, options);
        QCOMPARE(sum19.rows.size(), sum21.rows.size());
        // Equal rows, evaluation counts and training figures show that the held-out draws did not
        // steer the search.
        QCOMPARE(sum19.evaluated, sum21.evaluated);
        for (std::size_t i = 0; i < sum19.rows.size(); ++i) {
            QCOMPARE(sum19.rows[i].changes, sum21.rows[i].changes);
            QCOMPARE(sum19.rows[i].training.summary.hits, sum21.rows[i].training.summary.hits);
            QCOMPARE(sum19.rows[i].training.summary.meanResults,
                     sum21.rows[i].training.summary.meanResults);
        }
        // The best variant keeps only 20, so it misses every held-out 19, while the original row
        // passes all 10.
        QCOMPARE(sum19.rows[*sum19.best].heldOut.summary.hits, 0);
        QCOMPARE(sum19.rows.front().heldOut.summary.hits, 10);
    }

    // The same seed gives the same rows; the rows keep to ten, the scheme first.
    void theSameSeedGivesTheSameRows() {
        const std::vector<store::Draw> stored = fixture::spreadDraws();
        TuningOptions options;
        // A budget of 150 is expected to produce exactly 150 evaluated variants.
        options.budget = 150;
        options.seed = 7;
        const TuningSpace space(everyKnob());
        // Every knob is switched on, so the search space is as wide as this scheme allows.
        options.knobs = std::vector<bool>(space.knobs().size(), true);
        const SchemeTuning first = tune(everyKnob(), stored, {20, 8}, options);
        const SchemeTuning again = tune(everyKnob(), stored, {20, 8}, options);
        QCOMPARE(first.evaluated, 150);
        // Comparing whole table texts checks that the names, figures and order of the rows match
        // between the two runs.
        QCOMPARE(rowTexts(tuningTable(first)), rowTexts(tuningTable(again)));
        QVERIFY(first.rows.size() >= 2);
        QVERIFY(first.rows.size() <= kMostTuningRows);
        QCOMPARE(first.rows.front().name, "原方案");
        // The held-out column heading carries the held-out span, 8 here.
        QCOMPARE(tuningTable(first).column(kFirstHeldOutColumn).heading,
                 "未参与优化的 8 期 中奖率");
    }

    // Each row gives a stored draw count, training and held-out spans, and the expected message;
    // with 40 stored, held-out must lie in 1 to 39 and training in 1 to 40 minus held-out, so 31
    // with 10 held out is refused.
    void spansThatDoNotFit_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("training");
        QTest::addColumn<int>("heldOut");
        QTest::addColumn<QString>("error");
        QTest::newRow("one draw") << 1 << 1 << 1 << "方案优化至少需要 2 期开奖数据，现有 1 期。";
        QTest::newRow("no held-out draw") << 40 << 10 << 0 << "检验期数应为 1 到 39。";
        QTest::newRow("every draw held out") << 40 << 10 << 40 << "检验期数应为 1 到 39。";
        QTest::newRow("training past the store") << 40 << 31 << 10 << "训练期数应为 1 到 30。";
    }
    void spansThatDoNotFit() {
        QFETCH(int, stored);
        QFETCH(int, training);
        QFETCH(int, heldOut);
        QFETCH(QString, error);
        std::vector<store::Draw> draws = fixture::spreadDraws();
        // Truncates the spread draws to the row's count so each limit is tested against a known
        // store size.
        draws.resize(static_cast<std::size_t>(stored));
        QString why;
        QVERIFY(!tuningDraws(newestFirst(draws), {training, heldOut}, &why));
        QCOMPARE(why, error);
    }
};

// The tests run without a GUI application object, and the moc include supplies the meta-object
// code that Q_OBJECT in this .cpp needs.
QTEST_GUILESS_MAIN(TestSchemeTuning)
#include "tst_scheme_tuning.moc"
