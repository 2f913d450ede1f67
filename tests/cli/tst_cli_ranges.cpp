/*
 * Runs every command that takes a range of draws over a data home holding 2013001..2013005. Each
 * command is run first with the valid range 2013002..2013004, then with each refused range, and
 * then with refused number options, checking the exact refusal text. rangeCommands() is the shared
 * table that pairs a row name with the arguments each command needs besides the range. The _data
 * slots cross that table with the bad ranges, so each command is checked against each message.
 * initTestCase writes the filter and bet files that backtest and check read.
 */
#include "cli_runner.h"
#include "file_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Every command that reads a range of draws takes stored periods in order, and every refused
// value is named, on a data home of the five draws 2013001 .. 2013005.
class TestCliRanges : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    // Resolves a bare file name inside the data home.
    QString path(const char* name) const { return home_.filePath(QString::fromLatin1(name)); }
    CliRun cli(const QStringList& args) const {
        return runCli(QStringList{"--home", home_.path()} + args);
    }

    // The commands with a range, each with what it needs besides the range.
    QList<std::pair<const char*, QStringList>> rangeCommands() const {
        // Nine commands. print writes range.pdf, backtest reads open.sfl and check reads bets.txt,
        // so all three depend on initTestCase.
        return {
            {"report basic", {"report", "basic", "--view", "47"}},
            {"report omission", {"report", "omission", "--view", "68"}},
            {"report cold", {"report", "cold"}},
            {"report advanced", {"report", "advanced", "--view", "112"}},
            {"report stats", {"report", "stats", "--view", "34"}},
            {"report query", {"report", "query", "--sum", "54321|15;"}},
            {"print", {"print", "--view", "68", "--pdf", path("range.pdf")}},
            {"backtest", {"backtest", "--filter", path("open.sfl")}},
            {"check", {"check", "--results", path("bets.txt")}},
        };
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(importDraws(home_.path(),
                            "2013001,1,2,3,4,5\n2013002,0,0,0,0,7\n2013003,1,2,2,9,9\n"
                            "2013004,5,5,5,5,5\n2013005,9,8,7,6,5\n"));
        QVERIFY(writeBytes(path("open.sfl"),
                           "title\r\ntxtSW:0123456789\r\ntxtSQ:0123456789\r\ntxtSB:0123456789\r\n"
                           "txtSS:0123456789\r\ntxtSG:0123456789\r\n"));
        // Two bets with CRLF line ends, read by check.
        QVERIFY(writeBytes(path("bets.txt"), "12345\r\n55555\r\n"));
    }

    void storedRangesAreRead_data() {
        QTest::addColumn<QStringList>("command");
        for (const auto& [name, command] : rangeCommands())
            QTest::newRow(name) << command;
    }
    void storedRangesAreRead() {
        QFETCH(QStringList, command);
        const CliRun run = cli(command + QStringList{"--from", "2013002", "--to", "2013004"});
        // Only the exit code is checked; on failure stderr is printed.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    }

    void rangesThatAreRefused_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("message");
        // Each message ends in '\n' because the test matches the end of stderr exactly.
        const struct {
            const char* name;
            QStringList range;
            QString message;
        } ranges[] = {
            {"start not stored",
             {"--from", "2012999", "--to", "2013003"},
             "--from “2012999”：没有这一期的开奖数据。\n"},
            {"end not stored",
             {"--from", "2013001", "--to", "2013006"},
             "--to “2013006”：没有这一期的开奖数据。\n"},
            {"end alone not stored",
             {"--to", "2013000"},
             "--to “2013000”：没有这一期的开奖数据。\n"},
            {"start after end",
             {"--from", "2013004", "--to", "2013002"},
             "起始期号 2013004 晚于终止期号 2013002。\n"},
            {"not a period", {"--from", "201301"}, "--from “201301”：期号应为七位数字。\n"},
            {"empty", {"--from", ""}, "--from “”：期号应为七位数字。\n"},
        };
        // 9 commands × 6 ranges gives 54 rows, each named "command, range".
        for (const auto& [command, args] : rangeCommands())
            for (const auto& r : ranges)
                QTest::addRow("%s, %s", command, r.name) << args << r.range << r.message;
    }
    void rangesThatAreRefused() {
        QFETCH(QStringList, command);
        QFETCH(QStringList, range);
        // The file is removed before each row, so a PDF left by an earlier print run cannot affect
        // the check at the end.
        QFile::remove(path("range.pdf"));
        QFETCH(QString, message);
        const CliRun run = cli(command + range);
        QCOMPARE(run.exitCode, 2);
        // Before it, the offscreen platform of "print" may have its own say.
        QVERIFY2(run.err.endsWith(message) && run.err.count(u'\n') <= 2, qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(path("range.pdf")));
    }

    void refusedNumbersAreNamed_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // The same hint follows both the value beyond int and the value out of range.
        const QString prizeHint = QStringLiteral("单注奖金应为 80000 到 120000。\n");
        for (const auto& [command, args] :
             {std::pair{"backtest", QStringList{"backtest", "--filter", path("open.sfl")}},
              std::pair{"check", QStringList{"check", "--results", path("bets.txt")}},
              std::pair{"calc", QStringList{"calc", "--yield", "100"}}}) {
            QTest::addRow("%s, prize not a number", command)
                << args + QStringList{"--prize", "x"} << "--prize “x”：不是整数。\n";
            // 2147483648 is one more than the largest 32-bit int, yet the message gives the range
            // hint rather than "not an integer".
            QTest::addRow("%s, prize beyond the integers", command)
                << args + QStringList{"--prize", "2147483648"}
                << "--prize “2147483648”：" + prizeHint;
            QTest::addRow("%s, prize out of range", command)
                << args + QStringList{"--prize", "1"} << "--prize “1”：" + prizeHint;
        }
        const QStringList backtest{"backtest", "--filter", path("open.sfl")};
        // Five draws are stored, so --draws accepts 1 to 5; both 100000 and 0 fall outside that
        // range.
        QTest::newRow("more draws than stored") << backtest + QStringList{"--draws", "100000"}
                                                << "--draws “100000”：回测期数应为 1 到 5。\n";
        QTest::newRow("no draws") << backtest + QStringList{"--draws", "0"}
                                  << "--draws “0”：回测期数应为 1 到 5。\n";
        QTest::newRow("draws not a number")
            << backtest + QStringList{"--draws", "x"} << "--draws “x”：不是整数。\n";
    }
    void refusedNumbersAreNamed() {
        QFETCH(QStringList, args);
        const CliRun run = cli(args);
        QCOMPARE(run.exitCode, 2);
        // Here stderr must equal the message exactly, unlike the range refusals.
        QTEST(run.err, "message");
        QVERIFY(run.out.isEmpty());
    }

    void allStoredDrawsMayBeTested() {
        // --draws 5 equals the number of stored draws and is accepted.
        const CliRun run = cli({"backtest", "--filter", path("open.sfl"), "--draws", "5"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("回测期数,5\n")));
    }
};

QTEST_GUILESS_MAIN(TestCliRanges)
#include "tst_cli_ranges.moc"
