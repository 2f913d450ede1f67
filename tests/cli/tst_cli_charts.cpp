/*
 * Runs the report command's trend and stats charts against one data home, filled once before any
 * test with twenty-five draws, and checks what they print or write. Every test goes through
 * chart(), which puts --home and report ahead of its own arguments, so all cases read the same
 * store and depend on initTestCase having imported it. Printed output is split with empty parts
 * skipped, so the line counts ignore the final newline. A data-driven case checks that wrong
 * requests fail with the expected exit code and message and print nothing on standard output.
 */
#include "cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The trend and statistics charts on the command line, over the draws 2013001 .. 2013025 whose
// digits are all the sequence's last digit.
class TestCliCharts : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    CliRun chart(const QStringList& args) {
        return runCli(QStringList{"--home", home_.path(), "report"} + args);
    }

  private Q_SLOTS:
    void initTestCase() {
        // Each line is a period followed by the same digit five times: seq 1 gives
        // "2013001,1,1,1,1,1" and seq 10 gives "2013010,0,0,0,0,0", because seq % 10 wraps at ten.
        QByteArray lines;
        for (int seq = 1; seq <= 25; ++seq)
            lines +=
                QStringLiteral("%1,%2,%2,%2,%2,%2\n").arg(2013000 + seq).arg(seq % 10).toLatin1();
        // A failed QVERIFY in initTestCase skips the whole test class, so no chart test runs on an
        // empty store.
        QVERIFY(importDraws(home_.path(), lines));
    }

    void printsTheTrendPoints() {
        // --per-page 20 limits each series to one page of twenty points; the expected count below
        // depends on that.
        const CliRun run = chart({"trend", "--view", "0", "--positions", "12", "--per-page", "20"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 20 + 20); // the sums and their ceiling, one page
        QCOMPARE(lines[1], QStringLiteral("0,,0,10,2013025,#FF0000"));
        QCOMPARE(lines[21], QStringLiteral("5,,0,18,2013025,#202020"));
    }

    void printsTheRelationTable() {
        const CliRun run = chart(
            {"stats", "--view", "46", "--pair", "WW", "--from", "2013024", "--to", "2013025"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 11);
        QVERIFY(lines[0].endsWith(QStringLiteral("万 9")));
        // 5 followed 4 and 4 followed 3, the draw before the range.
        QCOMPARE(lines[5].section(',', 0, 0), QStringLiteral("下期万 4"));
        QCOMPARE(lines[5].section(',', 4, 4), QStringLiteral("1"));
        QCOMPARE(lines[6].section(',', 5, 5), QStringLiteral("1"));
    }

    void writesTheChartFile() {
        const QString csv = home_.filePath("chart.csv");
        // The CSV written with --csv uses "\r\n" line ends, unlike the "\n" that standard output
        // is split on above.
        QCOMPARE(chart({"stats", "--view", "34", "--csv", csv}).exitCode, 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("series,title,x,y,label,colour\r\n"));
    }

    // Exit code 1 marks a request the chart cannot analyse; 2 marks a wrong use of the options.
    // View 34 passes under stats but is refused under trend, and view 33 the other way round, so
    // each kind keeps its own set of codes.
    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("one position") << QStringList{"trend", "--view", "0", "--positions", "1"}
                                      << 1 << "至少要选择两个位进行分析。";
        QTest::newRow("AC of two") << QStringList{"trend", "--view", "17", "--positions", "12"} << 1
                                   << "至少要选择三个位进行分析。";
        QTest::newRow("trend code")
            << QStringList{"trend", "--view", "34"} << 2 << "未知的图表代码";
        QTest::newRow("divisor") << QStringList{"trend", "--view", "33", "--divisor", "5"} << 2
                                 << "除数";
        QTest::newRow("boxes elsewhere")
            << QStringList{"trend", "--view", "0", "--boxes", "101"} << 2 << "--boxes";
        QTest::newRow("short boxes")
            << QStringList{"trend", "--view", "6", "--boxes", "101"} << 2 << "--boxes";
        QTest::newRow("stats code")
            << QStringList{"stats", "--view", "33"} << 2 << "未知的图表代码";
        QTest::newRow("pair") << QStringList{"stats", "--view", "46", "--pair", "QW"} << 2
                              << "--pair";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliRun run = chart(args);
        QCOMPARE(run.exitCode, exitCode);
        // The error text is printed on failure so a changed message is visible in the test log.
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused run must not print a partial chart.
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliCharts)
#include "tst_cli_charts.moc"
