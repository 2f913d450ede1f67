/*
 * Checks buildTrendChart and periodsPerPageOnGrid against fixture draws numbered down from period
 * 2013100. Charts carry six series: the kind fills series 0 to 4 as it needs, and series 5 is a
 * dotted ceiling line when the kind has a ceiling, empty otherwise. Points run from the newest
 * draw at x = 0 leftwards, one unit per draw, and only whole pages of periodsPerPage draws are
 * plotted. In the refusal cases a build holds either a chart or a refusal text, and the chart is
 * present exactly when the text is empty.
 */
#include "core/chart/trend_charts.h"
#include "draws_fixture.h"

#include <QTest>

using namespace pentad;
using namespace pentad::chart;

namespace {

// `count` draws newest first, each with a number of its own.
std::vector<store::Draw> someDraws(int count) {
    // Draw i gets i * 7919 % 100000 and period 2013100 - i, so the numbers vary from draw to draw
    // and fit in five digits.
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(i * 7919 % 100000);
    return newestFirst(numbers);
}

// Keeps every other option at its default and sets only the ticked positions.
TrendOptions onlyPositions(std::array<bool, 5> positions) {
    TrendOptions options;
    options.positions = positions;
    return options;
}

Chart chartOf(int code, const TrendOptions& options, const std::vector<store::Draw>& draws) {
    // Passes the same draws as both draw lists.
    const TrendBuild build = buildTrendChart(code, options, draws, draws);
    if (!build.chart)
        qFatal("trend %d refused: %s", code, qPrintable(build.refusal));
    return *build.chart;
}

int digitSum(const store::Draw& d) {
    return d.digits[0] + d.digits[1] + d.digits[2] + d.digits[3] + d.digits[4];
}

} // namespace

class TestTrendCharts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void onlyWholePagesArePlotted_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("plotted");
        QTest::addColumn<int>("pages");
        // 1300 / 60 leaves 21 whole pages, 1260 points, and the 40 oldest draws are dropped; 59
        // draws fill no page, so nothing is plotted; 1400 draws at 120 would fill 11 pages, but
        // the plot stops at 10 pages, 1200 points.
        QTest::newRow("1300 at 60") << 1300 << 60 << 1260 << 21;
        QTest::newRow("fewer than a page") << 59 << 60 << 0 << 0;
        QTest::newRow("more than the limit") << 1400 << 120 << 1200 << 10;
    }
    void onlyWholePagesArePlotted() {
        QFETCH(int, draws);
        QFETCH(int, perPage);
        QFETCH(int, plotted);
        QFETCH(int, pages);
        const auto history = someDraws(draws);
        TrendOptions options;
        options.periodsPerPage = perPage;
        const Chart chart = chartOf(0, options, history);
        QCOMPARE(chart.pageCount, pages);
        QCOMPARE(chart.pointsPerPage, perPage);
        QCOMPARE(chart.series.size(), 6u);
        QCOMPARE(int(chart.series[0].points.size()), plotted);
        QCOMPARE(int(chart.series[5].points.size()), plotted);
        if (plotted == 0)
            return;
        // The newest draw at the right end, the oldest plotted one page-widths to the left.
        QCOMPARE(chart.series[0].points.front().x, 0.0);
        QCOMPARE(chart.series[0].points.front().label, QString::number(history[0].period));
        // With x = 0 for the newest point and one unit per older draw, the oldest plotted point
        // sits at -(plotted - 1), e.g. -1259 for 1260 points.
        QCOMPARE(chart.series[0].points.back().x, -(plotted - 1.0));
        QCOMPARE(chart.series[0].points.front().y, double(digitSum(history[0])));
    }

    void periodsPerPageComeOntoTheGrid_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("onGrid");
        // The stored value is clamped to 20..120 and moved to the nearest multiple of 5: 62 goes
        // down to 60, 63 up to 65.
        QTest::newRow("below") << 3 << 20;
        QTest::newRow("lowest") << 20 << 20;
        QTest::newRow("rounds down") << 62 << 60;
        QTest::newRow("rounds up") << 63 << 65;
        QTest::newRow("highest") << 120 << 120;
        QTest::newRow("above") << 999 << 120;
    }
    void periodsPerPageComeOntoTheGrid() {
        QFETCH(int, stored);
        QFETCH(int, onGrid);
        QCOMPARE(periodsPerPageOnGrid(stored), onGrid);
    }

    void twoPositionsSumUnderTheirCeiling() {
        const auto draws = someDraws(20);
        TrendOptions options = onlyPositions({true, true, false, false, false});
        options.periodsPerPage = 20;
        const Chart chart = chartOf(0, options, draws);
        QCOMPARE(chart.title, QStringLiteral("排列5 和值走势图"));
        // The axis keeps its -1..46 range while the ceiling for two positions is 2 × 9 = 18.
        QCOMPARE(chart.left.min, -1.0);
        QCOMPARE(chart.left.max, 46.0);
        QCOMPARE(chart.legend[0].text, QStringLiteral("和值"));
        for (std::size_t i = 0; i < draws.size(); ++i) {
            QCOMPARE(chart.series[0].points[i].y, double(draws[i].digits[0] + draws[i].digits[1]));
            QCOMPARE(chart.series[0].points[i].colour, std::optional<Rgb>(0xFF0000));
            QCOMPARE(chart.series[5].points[i].y, 18.0);
        }
        QVERIFY(chart.series[5].dotted);
        // Series 1 stays empty because the sum kind draws its single line in series 0.
        QVERIFY(chart.series[1].points.empty());
    }

    void tooFewPositionsAreRefused_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QString>("refusal");
        // The sum (code 0) needs at least two ticked positions and code 17 at least three; code 6
        // reads numberPositions instead, so it builds even with no position ticked.
        QTest::newRow("sum of one") << 0 << 1 << "至少要选择两个位进行分析。";
        QTest::newRow("AC of two") << 17 << 2 << "至少要选择三个位进行分析。";
        QTest::newRow("AC of three") << 17 << 3 << "";
        QTest::newRow("numbers ignore the positions") << 6 << 0 << "";
    }
    void tooFewPositionsAreRefused() {
        QFETCH(int, code);
        QFETCH(int, positions);
        QFETCH(QString, refusal);
        std::array<bool, 5> ticked{};
        for (int i = 0; i < positions; ++i)
            ticked[std::size_t(i)] = true;
        const TrendBuild build = buildTrendChart(code, onlyPositions(ticked), someDraws(60), {});
        QCOMPARE(build.refusal, refusal);
        QCOMPARE(build.chart.has_value(), refusal.isEmpty());
        QCOMPARE(trendUsesPositions(code), code != 6);
    }

    void movingAveragesTakeTheDrawsThereAre() {
        const auto draws = someDraws(20);
        TrendOptions options;
        options.periodsPerPage = 20;
        const Chart chart = chartOf(18, options, draws);
        QCOMPARE(chart.legend[3].text, QStringLiteral("绿:10日均线"));
        // The 2-draw line shows no value marks on its points.
        QVERIFY(!chart.series[1].valueMarks);
        const auto y = [&](std::size_t series, std::size_t draw) {
            return chart.series[series].points[draw].y;
        };
        // The oldest draw has no draw before it: every series shows its sum.
        for (std::size_t s = 0; s < 4; ++s)
            QCOMPARE(y(s, 19), double(digitSum(draws[19])));
        // The fourth-oldest: the 5- and 10-draw means are the mean of the four sums there are.
        float four = 0;
        for (std::size_t i = 16; i < 20; ++i)
            four += float(digitSum(draws[i]));
        QCOMPARE(y(2, 16), double(four / 4));
        QCOMPARE(y(3, 16), double(four / 4));
        // Series 1 averages only draws 16 and 17, however many older draws there are.
        QCOMPARE(y(1, 16), double(float(digitSum(draws[16]) + digitSum(draws[17])) / 2));
        QCOMPARE(chart.series[3].points[0].colour, std::optional<Rgb>(0x00FF00));
    }

    void numberTrendDrawsTheTickedPositions() {
        const auto draws = someDraws(20);
        TrendOptions options;
        options.periodsPerPage = 20;
        // Positions 2 and 4 are ticked, so series 0 follows digit 2 and series 1 follows digit 4,
        // each in its own colour, while the remaining series stay empty.
        options.numberPositions = {false, false, true, false, true};
        const Chart chart = chartOf(6, options, draws);
        QCOMPARE(chart.series[0].points.size(), 20u);
        QCOMPARE(chart.series[1].points.size(), 20u);
        QVERIFY(chart.series[2].points.empty());
        QVERIFY(chart.series[5].points.empty()); // no ceiling
        for (std::size_t i = 0; i < draws.size(); ++i) {
            QCOMPARE(chart.series[0].points[i].y, double(draws[i].digits[2]));
            QCOMPARE(chart.series[0].points[i].colour, std::optional<Rgb>(0x008000));
            QCOMPARE(chart.series[1].points[i].y, double(draws[i].digits[4]));
            QCOMPARE(chart.series[1].points[i].colour, std::optional<Rgb>(0x800080));
        }
    }

    void eachKindReadsItsValue_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("ceiling"); // -1: none
        // clang-format off
        const struct { int code; double value; double ceiling; } kinds[] = {
            {0, 21, 45}, {1, 1, 9}, {2, 3, 5}, {3, 2, 5}, {4, 7, 9}, {5, 5, 5}, {7, 0, 5},
            {8, 0, -1}, {9, 1, 5}, {10, 2, 5}, {11, 6, 10}, {12, 9, 15}, {13, 11, 20},
            {14, 9, 25}, {15, 7, 30}, {16, 4, 5}, {17, 6, 9}, {19, 8, 9}, {20, 1, 9},
            {21, 6, -1}, {22, 5, -1}, {23, 2, -1}, {24, 11, 45}, {25, 10, 40}, {26, 15, 45},
            {27, 6, 20}, {28, 13, 35}, {29, 8, 45}, {30, 4, 9}, {31, 68, -1}, {32, 58, -1},
            {33, 22, -1},
        };
        // clang-format on
        for (const auto& k : kinds)
            QTest::addRow("%d", k.code) << k.code << k.value << k.ceiling;
    }
    void eachKindReadsItsValue() {
        QFETCH(int, code);
        QFETCH(double, value);
        QFETCH(double, ceiling);
        TrendOptions options;
        options.periodsPerPage = 20;
        // Twenty equal draws of 38271; their digits sum to 3 + 8 + 2 + 7 + 1 = 21, the value
        // expected for code 0, whose ceiling is 5 × 9 = 45.
        const Chart chart = chartOf(code, options, newestFirst(std::vector<int>(20, 38271)));
        QCOMPARE(chart.series[0].points.size(), 20u);
        // The oldest point is read, the one at the far left.
        QCOMPARE(chart.series[0].points.back().y, value);
        QCOMPARE(chart.series[5].points.empty(), ceiling < 0);
        if (ceiling >= 0)
            QCOMPARE(chart.series[5].points.front().y, ceiling);
    }

    void kindsNameThemselves_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<double>("axisMax");
        // The legend always has four slots; kinds with fewer lines leave the unused slots as empty
        // texts.
        QTest::newRow("remainder")
            << 33 << "排列5 除23余数" << QStringList{"除23余数", "", "", ""} << 22.9;
        QTest::newRow("consecutive") << 5 << "排列5 连号数走势图"
                                     << QStringList{"粉：连号数", "", "绿：连号组数", ""} << 5.5;
        QTest::newRow("weighted") << 31 << "排列5 位积和走势图" << QStringList{"位积和", "", "", ""}
                                  << 135.9;
    }
    void kindsNameThemselves() {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QStringList, legend);
        QFETCH(double, axisMax);
        // Default options, so the page width is the default one and the bottom labels stand
        // upright at 90 degrees.
        const Chart chart = chartOf(code, {}, someDraws(60));
        QCOMPARE(chart.title, title);
        QCOMPARE(chart.left.max, axisMax);
        QCOMPARE(chart.bottom.labelAngle, 90);
        QStringList texts;
        for (const LegendItem& item : chart.legend)
            texts << item.text;
        QCOMPARE(texts, legend);
    }
};

QTEST_GUILESS_MAIN(TestTrendCharts)
#include "tst_trend_charts.moc"
