/*
 * Runs the command-line tool's advanced report against a temporary data home seeded once with four
 * draws. The tests check the printed rows from the default start and that a CSV file holds only
 * the chosen view's columns. They also check that another panel's view code is refused with exit
 * code 2 and a message.
 */
#include "cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// report advanced on a data home of four draws.
class TestCliAdvanced : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    CliRun report(const QStringList& args) {
        return runCli(QStringList{"--home", home_.path(), "report", "advanced"} + args);
    }

  private Q_SLOTS:
    void initTestCase() {
        const QString file = home_.filePath("in.csv");
        QFile in(file);
        QVERIFY(in.open(QIODevice::WriteOnly));
        // One draw per line: the period, then the five digits.
        in.write("2012150,9,9,9,9,9\n2013001,1,2,3,4,5\n2013002,0,0,0,0,7\n2013003,1,2,2,9,9\n");
        in.close();
        QCOMPARE(runCli({"--home", home_.path(), "import", file}).exitCode, 0);
    }

    void printsFromTheDefaultStart() {
        const CliRun run = report({"--view", "123"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // A header plus three rows: the 2012150 draw falls before the default start and is not
        // printed.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(QStringLiteral("期号,奖号,最大号,最小号,跨度0,")));
        // Digits 0,0,0,0,7 print as the number 00007, with 7 as the largest and 0 as the smallest.
        QCOMPARE(lines[2], QStringLiteral("2013002,00007,7,0,2,2,2,2,1,2,2,7,2,2"));
    }

    void savesOnlyTheViewsColumns() {
        const QString csv = home_.filePath("ad.csv");
        QCOMPARE(report({"--view", "112", "--csv", csv}).exitCode, 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Twelve commas make thirteen columns, and each value is quoted in the file.
        QCOMPARE(lines[0].count(','), 12);
        QVERIFY(lines[1].startsWith("\"2013001\",\"12345\",\"1\",\"1\",\"2\","));
    }

    void refusesAnotherPanelsView() {
        const CliRun run = report({"--view", "68"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QStringLiteral("未知的报表代码")));
    }
};

QTEST_GUILESS_MAIN(TestCliAdvanced)
#include "tst_cli_advanced.moc"
