/*
 * Exercises report basic on a data home of three draws, 2013200..2013202. It checks a printed
 * view, the default range, a saved table, and refused arguments with their exit codes and
 * messages. Every run passes --home so that it reads the draws imported in initTestCase.
 */
#include "cli_runner.h"
#include <QFile>

#include <QTemporaryDir>
#include <QTest>

class TestCliReport : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

  private Q_SLOTS:
    void initTestCase() {
        const QString file = home_.filePath("in.csv");
        QFile in(file);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("2013200,1,2,3,4,5\n2013201,0,0,0,0,7\n2013202,1,2,2,9,9\n");
        in.close();
        QCOMPARE(runCli({"--home", home_.path(), "import", file}).exitCode, 0);
    }

    void printsAReport() {
        const CliRun run =
            runCli({"--home", home_.path(), "report", "basic", "--view", "67", "--to", "2013201"});
        QCOMPARE(run.exitCode, 0);
        // View 67 for 00007 lists remainders of 7: 7 mod 7 = 0 and 7 mod 9 = 7, and 7 is below
        // every larger divisor, so each remaining remainder is 7.
        QCOMPARE(run.out, QStringLiteral("期号,万,千,百,十,个,除 7余数,除 "
                                         "9余数,除11余数,除13余数,除17余数,除19余数,除23余数\n"
                                         "2013201,0,0,0,0,7,0,7,7,7,7,7,7\n"));
        // The default range starts at 2013201 and ends with the newest draw.
        const CliRun overview = runCli({"--home", home_.path(), "report", "basic", "--view", "47"});
        // Header plus the rows 2013201 and 2013202 gives three newlines.
        QCOMPARE(overview.out.count('\n'), 3);
        // 23 is the digit sum 1 + 2 + 2 + 9 + 9. Cells that hold commas are quoted.
        QVERIFY(overview.out.endsWith(QStringLiteral("2013202,1,2,2,9,9,23,3:2,2:3,3:2,1:"
                                                     "2:2:0:0,2:1:2,1-9,8,\"1,2\",\"2,2|9,9\"\n")));
    }

    void writesATableFile() {
        const QString csv = home_.filePath("out.csv");
        QCOMPARE(runCli({"--home", home_.path(), "report", "basic", "--view", "61", "--from",
                         "2013202", "--to", "2013202", "--csv", csv})
                     .exitCode,
                 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Every cell is quoted, and the row ends in a trailing comma and then CRLF.
        QVERIFY(bytes.endsWith("\"2013202\",\"1\",\"2\",\"2\",\"9\",\"9\",\"46\",\"92\",\r\n"));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("one position")
            << QStringList{"--view", "66", "--positions", "3"} << 1 << "至少要选择两个位进行分析。";
        QTest::newRow("unknown view") << QStringList{"--view", "55"} << 2 << "未知的报表代码";
        QTest::newRow("bad step") << QStringList{"--view", "47", "--step", "21"} << 2 << "分析间隔";
        QTest::newRow("bad position")
            << QStringList{"--view", "49", "--positions", "16"} << 2 << "位置";
        QTest::newRow("empty bound")
            << QStringList{"--view", "47", "--from", ""} << 2 << "--from “”：期号应为七位数字。";
        // Without --from the basic report starts at 2013201.
        QTest::newRow("default start after the end")
            << QStringList{"--view", "47", "--to", "2013200"} << 2
            << "起始期号 2013201 晚于终止期号 2013200。";
        // Without --view the command prints usage.
        QTest::newRow("missing view") << QStringList{"--step", "2"} << 2 << "用法";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliRun run = runCli(QStringList{"--home", home_.path(), "report", "basic"} + args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused run prints nothing to stdout.
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliReport)
#include "tst_cli_report.moc"
