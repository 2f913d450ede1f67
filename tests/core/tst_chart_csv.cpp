/*
 * Checks that chartCsvLines writes a header line and then one CSV line per point of every series.
 */
#include "core/chart/chart_csv.h"

#include <QTest>

using namespace pentad::chart;

class TestChartCsv : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The first series has no points and writes no lines. The series column is the 0-based
    // position, so bars appear as 1.
    void writesOneLinePerPoint() {
        Chart chart;
        Series bars;
        bars.title = QStringLiteral("实际数据统计");
        bars.colour = 0xFF0000;
        // The first point has no colour and takes the series colour #FF0000. The second uses its
        // own #00FF80.
        bars.points = {{0, 2, QStringLiteral("0:0:5"), std::nullopt},
                       {1, 1.5f, QStringLiteral("a,\"b\""), 0x00FF80}};
        chart.series = {Series{}, bars};
        // The label with a comma and quotes is wrapped in quotes, with inner quotes doubled. y
        // values print as 2 and 1.5, without trailing zeros.
        QCOMPARE(chartCsvLines(chart),
                 (QStringList{"series,title,x,y,label,colour", "1,实际数据统计,0,2,0:0:5,#FF0000",
                              "1,实际数据统计,1,1.5,\"a,\"\"b\"\"\",#00FF80"}));
    }
};

QTEST_GUILESS_MAIN(TestChartCsv)
#include "tst_chart_csv.moc"
