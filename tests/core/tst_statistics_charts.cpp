/*
 * Builds statistics views from fixture draws and checks both forms they take. Charts hold the
 * expected counts in series 0 and the actual counts in series 1. A relation table counts how
 * digits at two positions occur together. Helpers wrap the draws in a StatisticsRange, taking the
 * period bounds from the ends of a newest-first list, and compute expectations from the attribute
 * count tables. The tests cover series shapes, labels, tooltips, legend colours, cell shading and
 * the parsing of pair letters.
 */
#include "core/attributes/count_tables.h"
#include "core/chart/statistics_charts.h"
#include "draws_fixture.h"

#include <QTest>

#include <algorithm>

using namespace pentad;
using namespace pentad::chart;

namespace {

// Draws arrive newest first, so back() is the oldest period and front() the newest; the range's
// text bounds are passed oldest first.
StatisticsRange rangeOf(const std::vector<store::Draw>& draws,
                        const std::vector<store::Draw>& history) {
    return {draws, history, QString::number(draws.back().period),
            QString::number(draws.front().period)};
}

Chart chartOf(int code, const std::vector<store::Draw>& draws) {
    // std::get throws std::bad_variant_access if the view is a table, so only chart codes may be
    // passed here.
    return std::get<Chart>(buildStatisticsView(code, rangeOf(draws, draws)));
}

analysis::Table relationOf(const std::vector<store::Draw>& draws,
                           const std::vector<store::Draw>& history, const RelationPair& pair) {
    // Code 46 is the relation view, the only code here that takes a RelationPair and yields a
    // table.
    return std::get<analysis::Table>(buildStatisticsView(46, rangeOf(draws, history), pair));
}

// The expectation of a sum over 100 draws: its share of the five-digit numbers.
double sumExpectation(int sum) {
    // Worked through: the 6.0 the sum chart expects at sum 22 means 6000 of the 100000 numbers
    // have that sum, since 6000 * 100 / 100000 = 6.
    return attr::countTable(attr::Counted::Sum)[std::size_t(sum)] * 100 / 100000.0;
}

double acExpectation(int ac, int draws) {
    // Same share as for sums, but scaled by the given number of draws instead of a fixed 100.
    return attr::countTable(attr::Counted::AcValue)[std::size_t(ac)] * draws / 100000.0;
}

// Column 0 holds the row labels, so counting starts at column 1; the total is the number of pairs
// the table counted.
int countedPairs(const analysis::Table& table) {
    int total = 0;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int c = 1; c < table.columnCount(); ++c)
            total += table.cell(row, c).text.toInt();
    return total;
}

} // namespace

class TestStatisticsCharts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sumExpectationFollowsItsDistribution() {
        // A hundred copies of 12345 put every actual draw at sum 15 and leave all other sums at
        // zero.
        const Chart chart = chartOf(34, newestFirst(std::vector<int>(100, 12345)));
        const Series& expected = chart.series[0];
        QCOMPARE(expected.title, QStringLiteral("概率分析统计"));
        QCOMPARE(expected.kind, SeriesKind::Bar);
        // Sums run from 0 to 45, giving 46 points. The smallest expectation, 0.001 at sum 0, is
        // compared fuzzily because it is not exact in binary.
        QCOMPARE(expected.points.size(), 46u);
        QCOMPARE(expected.points[22].y, 6.0);
        QVERIFY(qFuzzyCompare(expected.points[0].y, 0.001));
        const Series& actual = chart.series[1];
        QCOMPARE(actual.points[15].y, 100.0);
        QCOMPARE(actual.points[15].label, QStringLiteral("15"));
        QVERIFY(actual.valueMarks);
        QCOMPARE(chart.left.min, 0.0);
        QVERIFY(chart.left.max > 100.0);
        QCOMPARE(chart.bottom.max, 46.0);
    }

    void groupDigitsCountEveryDigit() {
        // 11223 holds digit 1 twice, 2 twice and 3 once, which gives the bar list below. One
        // draw's five digits spread over ten values give the flat expectation of 0.5.
        const Chart chart = chartOf(41, newestFirst({11223}));
        QList<double> bars;
        for (const Point& p : chart.series[1].points)
            bars << p.y;
        QCOMPARE(bars, (QList<double>{0, 2, 2, 1, 0, 0, 0, 0, 0, 0}));
        const Series& line = chart.series[0];
        QCOMPARE(line.kind, SeriesKind::Line);
        QCOMPARE(line.points.size(), 12u); // and one point beyond each end
        QCOMPARE(line.points.front().x, -1.0);
        QCOMPARE(line.points.back().x, 10.0);
        for (const Point& p : line.points)
            QCOMPARE(p.y, 0.5);
    }

    void titleNamesTheRange() {
        const auto draws = newestFirst({12345, 67890});
        const Chart chart =
            std::get<Chart>(buildStatisticsView(37, {draws, draws, "2013099", "2013100"}));
        QCOMPARE(chart.title, QStringLiteral("排列5 跨度分布图 (2013099期 ~ 2013100期)"));
        QCOMPARE(chart.legend[0].text, QStringLiteral("实际出现统计"));
        QCOMPARE(chart.legend[1].colours, std::vector<Rgb>{0x008000});
    }

    // Each row checks one chart code: whether it is a line chart, how many places it has, its
    // first and last expected labels, the legend box count, and the first expectation over two
    // draws.
    void kindsKeepTheirForm_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("line");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<int>("legendBoxes");
        QTest::addColumn<double>("firstExpected"); // over two draws
        // clang-format off
        const struct { int code; bool line; int places; const char* first; const char* last; int boxes; double expected; } kinds[] = {
            {36, true, 32, "偶偶偶偶偶", "奇奇奇奇奇", 1, 0.0625}, {44, true, 32, "质质质质质", "合合合合合", 1, 0.0625},
            {38, false, 15, "万0路", "个2路", 4, 0.8}, {43, false, 15, "万小", "个大", 4, 0.6},
            {39, false, 21, "0:0:5", "5:0:0", 1, 0.00486}, {40, true, 50, "0", "9", 4, 0.2},
            {45, false, 9, "AC1", "AC9", 1, 0.0002},
        };
        // clang-format on
        for (const auto& k : kinds)
            QTest::addRow("%d", k.code) << k.code << k.line << k.places << QString(k.first)
                                        << QString(k.last) << k.boxes << k.expected;
    }
    void kindsKeepTheirForm() {
        QFETCH(int, code);
        QFETCH(bool, line);
        QFETCH(int, places);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        QFETCH(int, legendBoxes);
        QFETCH(double, firstExpected);
        // For code 36 there are 32 odd-even patterns, so each expects 2 / 32 = 0.0625 over the two
        // draws. For code 40, each digit at a position expects 2 / 10 = 0.2.
        const Chart chart = chartOf(code, newestFirst({12345, 67890}));
        QCOMPARE(statisticsUsesLineChart(code), line);
        QCOMPARE(int(chart.series[1].points.size()), places);
        const auto& expected = chart.series[0].points;
        // Line charts carry an extra point before the first value and after the last, so their
        // first and last labelled points sit at index 1 and at size minus 2.
        QCOMPARE(expected[line ? 1 : 0].label, firstLabel);
        QVERIFY(qFuzzyCompare(expected[line ? 1 : 0].y, firstExpected));
        QCOMPARE(expected[expected.size() - (line ? 2 : 1)].label, lastLabel);
        QCOMPARE(int(chart.legend[0].colours.size()), legendBoxes);
        double actualTotal = 0;
        for (const Point& p : chart.series[1].points)
            actualTotal += p.y;
        // Some kinds count a draw once per position, as code 40 counts ten digits for two draws,
        // so only a lower bound holds across all codes.
        QVERIFY(actualTotal >= 2); // every draw counted
    }

    // The mouse over a value's bars, or the expected line there, names the value, how often it
    // occurred and how often it should have.
    void eachValueTellsItsCountAndExpectation_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("tip");
        const QList<int> hundred(100, 12345);
        QTest::newRow("sum 15") << 34 << hundred << 15
                                << "和值 15\n出现次数：100\n理论次数：" +
                                       QString::number(sumExpectation(15), 'f', 2);
        QTest::newRow("sum 22") << 34 << hundred << 22 << "和值 22\n出现次数：0\n理论次数：6.00";
        QTest::newRow("sum 0, a tiny expectation")
            << 34 << hundred << 0 << "和值 0\n出现次数：0\n理论次数：0.001";
        QTest::newRow("group digit")
            << 41 << QList<int>{11223} << 2 << "号码 2\n出现次数：2\n理论次数：0.50";
        // Code 40 has 50 places numbered position * 10 + digit, so 12 is digit 2 at the second
        // position, expected 1 / 10 of one draw.
        QTest::newRow("position digit")
            << 40 << QList<int>{12345} << 12 << "千位 2\n出现次数：1\n理论次数：0.10";
        // Code 38 has three routes per position, so place 1 is route 1 at the first position; its
        // expected 0.30 is three of ten digits for one draw.
        QTest::newRow("route by position")
            << 38 << QList<int>{12345} << 1 << "万1路\n出现次数：1\n理论次数：0.30";
        // Place 21 is 10101 in binary, and the label reads odd for each set bit from the first
        // position; one of 32 patterns gives 0.03 for one draw.
        QTest::newRow("odd-even pattern")
            << 36 << QList<int>{12345} << 21 << "奇偶奇偶奇\n出现次数：1\n理论次数：0.03";
        QTest::newRow("AC value") << 45 << QList<int>{12345, 12345} << 4
                                  << "AC值 4\n出现次数：2\n理论次数：" +
                                         QString::number(acExpectation(4, 2), 'f', 2);
    }
    void eachValueTellsItsCountAndExpectation() {
        QFETCH(int, code);
        QFETCH(QList<int>, numbers);
        QFETCH(int, place);
        QFETCH(QString, tip);
        const Chart chart = chartOf(code, newestFirst({numbers.begin(), numbers.end()}));
        // The result of find_if is dereferenced unchecked, so each place in the data must exist in
        // both series.
        const auto at = [place](const Series& series) {
            return *std::find_if(series.points.begin(), series.points.end(),
                                 [place](const Point& p) { return p.x == place; });
        };
        QCOMPARE(at(chart.series[1]).tip, tip); // the actual bar
        QCOMPARE(at(chart.series[0]).tip, tip); // the expected bar or the line's point there
    }

    void theExpectedLineTellsItsExpectationBeyondTheValues() {
        const Chart chart = chartOf(41, newestFirst({11223}));
        // The points beyond the values have no value or count to name, so their tip gives only the
        // expectation.
        QCOMPARE(chart.series[0].points.front().tip, QStringLiteral("理论次数：0.50"));
        QCOMPARE(chart.series[0].points.back().tip, QStringLiteral("理论次数：0.50"));
    }

    void positionStripShowsTheBarColours_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<std::vector<Rgb>>("strip"); // 万, 千, 十, 个
        // The strip lists one colour per position from the first to the last, and the first and
        // last bars take the first and last of them.
        QTest::newRow("digits") << 40 << std::vector<Rgb>{0x008000, 0x0000FF, 0xFFFF00, 0x800080};
        QTest::newRow("routes") << 38 << std::vector<Rgb>{0xFF0000, 0x808080, 0xFFFF00, 0x800080};
    }
    void positionStripShowsTheBarColours() {
        QFETCH(int, code);
        QFETCH(std::vector<Rgb>, strip);
        const Chart chart = chartOf(code, newestFirst({12345}));
        QCOMPARE(chart.legend[0].colours, strip);
        const auto& bars = chart.series[1].points;
        QCOMPARE(bars.front().colour, std::optional<Rgb>(strip.front()));
        QCOMPARE(bars.back().colour, std::optional<Rgb>(strip.back()));
    }

    void relationCountsOneDraw() {
        const auto draws = newestFirst({38012});
        // Pair {0, 1, false} puts the first position across the columns and the second down the
        // rows. So 38012 counts one at row 8, column 3 + 1, where the + 1 skips the label column.
        const analysis::Table table = relationOf(draws, draws, {0, 1, false});
        QCOMPARE(table.columnCount(), 11);
        QCOMPARE(table.rowCount(), 10);
        QCOMPARE(table.column(4).heading, QStringLiteral("万 3"));
        QCOMPARE(table.cell(8, 0).text, QStringLiteral("千 8"));
        for (int b = 0; b < 10; ++b) {
            for (int a = 0; a < 10; ++a) {
                const bool hit = a == 3 && b == 8;
                QCOMPARE(table.cell(b, a + 1).text,
                         hit ? QStringLiteral("1") : QStringLiteral("0"));
                // Hit cells take the lightest pink and the rest grey; the next test grades the
                // pink by count.
                QCOMPARE(table.cell(b, a + 1).background,
                         std::optional<Rgb>(hit ? 0xFFCCCC : 0xCCCCCC));
            }
        }
    }

    void relationShadesDeepen_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<Rgb>("colour");
        // A single draw's shade holds up to a count of 4, then deepens at 5, 8, 10 and 11,
        // reaching full red at 13.
        QTest::newRow("4") << 4 << Rgb(0xFFCCCC);
        QTest::newRow("5") << 5 << Rgb(0xFFAAAA);
        QTest::newRow("8") << 8 << Rgb(0xFF8888);
        QTest::newRow("10") << 10 << Rgb(0xFF5555);
        QTest::newRow("11") << 11 << Rgb(0xFF3333);
        QTest::newRow("13") << 13 << Rgb(0xFF0000);
    }
    void relationShadesDeepen() {
        QFETCH(int, count);
        QFETCH(Rgb, colour);
        // Repeating one draw count times puts the whole count into the single cell at row 8,
        // column 4.
        const auto draws = newestFirst(std::vector<int>(std::size_t(count), 38012));
        QCOMPARE(relationOf(draws, draws, {0, 1, false}).cell(8, 4).background,
                 std::optional<Rgb>(colour));
    }

    void nextDrawPairsReachPastTheRange() {
        const auto history = newestFirst({11111, 22222, 33333, 44444, 55555});
        // A true third member pairs each draw with the draw after it, instead of pairing two
        // positions of one draw.
        const RelationPair pair{0, 0, true};
        const analysis::Table whole = relationOf(history, history, pair);
        QCOMPARE(countedPairs(whole), 4); // the oldest stored draw has no draw before it
        QCOMPARE(whole.cell(0, 0).text, QStringLiteral("下期万 0"));
        QCOMPARE(whole.cell(1, 3).text, QStringLiteral("1")); // 1 followed 2
        // The range is the three newest draws, but the history still supplies the draw before the
        // oldest of them.
        const std::vector<store::Draw> newest(history.begin(), history.begin() + 3);
        const analysis::Table part = relationOf(newest, history, pair);
        QCOMPARE(countedPairs(part), 3);
        QCOMPARE(part.cell(3, 5).text, QStringLiteral("1")); // 3 followed 4, outside the range
    }

    void pairsAreNamedByTheirLetters_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("nextDraw");
        QTest::newRow("WQ") << "WQ" << 0 << 1 << false;
        QTest::newRow("SG") << "SG" << 3 << 4 << false;
        QTest::newRow("GG") << "GG" << 4 << 4 << true;
        // Reversed letters and a single letter both give no pair; a repeated letter, as in GG,
        // names a next-draw pair on that one position.
        QTest::newRow("QW") << "QW" << -1 << -1 << false;
        QTest::newRow("W") << "W" << -1 << -1 << false;
    }
    void pairsAreNamedByTheirLetters() {
        QFETCH(QString, letters);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, nextDraw);
        const auto pair = relationPairOf(letters);
        QCOMPARE(pair.has_value(), first >= 0);
        if (pair) {
            QCOMPARE(pair->first, first);
            QCOMPARE(pair->second, second);
            QCOMPARE(pair->nextDraw, nextDraw);
        }
    }
};

QTEST_GUILESS_MAIN(TestStatisticsCharts)
#include "tst_statistics_charts.moc"
