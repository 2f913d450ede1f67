/*
 * Runs the report omission and report cold commands against a temporary data home that
 * initTestCase fills by importing five draws. It checks exit codes, line counts of the printed
 * tables and saved tables, and the error text of refused arguments. initTestCase must succeed
 * first, because every slot reads the imported draws through report(), which puts the home and the
 * report command in front of each argument list.
 */
#include "cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// report omission and report cold on a data home of five draws.
class TestCliOmission : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    CliRun report(const QStringList& args) {
        // Every slot goes through this helper, so all runs share home_, the folder initTestCase
        // imported into.
        return runCli(QStringList{"--home", home_.path(), "report"} + args);
    }

  private Q_SLOTS:
    void initTestCase() {
        const QString file = home_.filePath("in.csv");
        QFile in(file);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("2013001,1,2,3,4,5\n2013002,0,0,0,0,7\n2013003,1,2,2,9,9\n"
                 "2013004,5,5,5,5,5\n2013005,9,8,7,6,5\n");
        in.close();
        // If this import fails, every later slot would be reading a store with no draws.
        QCOMPARE(runCli({"--home", home_.path(), "import", file}).exitCode, 0);
    }

    void savesTheSingleDigitsTable() {
        const QString csv = home_.filePath("yl.csv");
        QCOMPARE(report({"omission", "--view", "68", "--csv", csv}).exitCode, 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The saved table ends each row in CRLF, so counting "\r\n" pins the number of rows (56)
        // without checking their content.
        QCOMPARE(bytes.count("\r\n"), 56);
        // The file is read as raw bytes and never decoded, so the first two quoted header cells
        // are compared byte for byte.
        QVERIFY(bytes.startsWith("\"\xb5\xa5\xd1\xa1\xb5\xa5\xc2\xeb\",\"\xb3\xf6\xcf\xd6"));
    }

    void printsARangeSorted() {
        // 2013002..2013003 by appearances: in the 万 block 0 and 1 come first.
        const CliRun run = report(
            {"omission", "--view", "68", "--from", "2013002", "--to", "2013003", "--sort", "1"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n');
        QCOMPARE(lines[1], QStringLiteral("万 位,,,,,,,,"));
        // Over 2013002..2013003 the 万 digits are 0 (00007) and 1 (12299), so each digit appears
        // once in two draws, which is 50.00%.
        QVERIFY(lines[2].startsWith(QStringLiteral("0,1,50.00%,10.00%,40.00%,")));
        QVERIFY(lines[3].startsWith(QStringLiteral("1,1,50.00%,")));
    }

    void coldSearch_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("lines");
        // Expected counts are written as sums of blocks, for example 1 + 50 + 10 + 5 + 3 * 4 = 78
        // lines for "1:10"; only the total is compared.
        QTest::newRow("nothing ticked") << QStringList{"--cool", "none"} << 199;
        QTest::newRow("theoretical only")
            << QStringList{"--cool", "1:10"} << 1 + 50 + 10 + 5 + 3 * 4;
        QTest::newRow("default text of a bare number")
            << QStringList{"--cool", "1"} << 1 + 50 + 20 + 10 + 7 + 3 * 6 + 2 * 32;
    }
    void coldSearch() {
        QFETCH(QStringList, args);
        const CliRun run = report(QStringList{"cold"} + args);
        QCOMPARE(run.exitCode, 0);
        // Only the number of '\n' in stdout is compared, not the text of the lines.
        QTEST(int(run.out.count('\n')), "lines");
    }

    void coldTableFile() {
        const QString csv = home_.filePath("cool.csv");
        QCOMPARE(report({"cold", "--cool", "none", "--csv", csv}).exitCode, 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // With "--cool none" the CSV has the same 199 rows as the printed table, counted by their
        // CRLF ends.
        QCOMPARE(file.readAll().count("\r\n"), 199);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty threshold")
            << QStringList{"cold", "--cool", "1:,3"} << 1 << "请正确的输入过滤条件一。";
        QTest::newRow("not a number")
            << QStringList{"cold", "--cool", "4:x"} << 1 << "“x”不是有效的数值。";
        QTest::newRow("bad condition") << QStringList{"cold", "--cool", "5:1"} << 2 << "条件";
        QTest::newRow("basic view")
            << QStringList{"omission", "--view", "47"} << 2 << "未知的报表代码";
        QTest::newRow("bad sort") << QStringList{"omission", "--view", "68", "--sort", "6"} << 2
                                  << "排序方式";
        QTest::newRow("missing view") << QStringList{"omission"} << 2 << "用法";
    }
    void refusals() {
        QFETCH(QStringList, args);
        const CliRun run = report(args);
        QTEST(run.exitCode, "exitCode");
        QFETCH(QString, message);
        // Only a substring of stderr must match; on failure the whole stderr is printed.
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliOmission)
#include "tst_cli_omission.moc"
