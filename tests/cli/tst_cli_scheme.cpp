#include "cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// 30 draws 2013001 .. 2013030, several of them in the pads' space 0xxxx.
QByteArray drawLines(int count) {
    QByteArray lines;
    for (int i = 0; i < count; ++i) {
        const int number = (i * 7919 + i * i * 131) % (i % 3 == 0 ? 10000 : 100000);
        lines += QByteArray::number(2013001 + i) + ' ' +
                 QString("%1").arg(number, 5, 10, QLatin1Char('0')).toLatin1() + '\n';
    }
    return lines;
}

// 万 0: 10,000 candidates; history rows at small windows, one tolerant, and the vote.
const QByteArray kScheme = "title\r\ntxtSW:0\r\ntxtSQ:0123456789\r\ntxtSB:0123456789\r\n"
                           "txtSS:0123456789\r\ntxtSG:0123456789\r\n"
                           "chkSHistory:True\r\ncmbSHistory:0\r\n"
                           "chkSCLSZu:True\r\nchkSCLSZuWrong:True\r\ncmbSCLSZu:0\r\n"
                           "chkSCLSD3:True\r\ncmbSCLSD3:1\r\n"
                           "chkSCLSWQ:True\r\nchkSCLSWQWrong:True\r\ncmbSCLSWQ:0\r\n"
                           "chkSTotalWrong:True\r\ncmbSTotalWrong:0\r\n";

} // namespace

class TestCliScheme : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString scheme_;
    CliRun backtest_; // the scheme before each of the newest 20 draws

    CliRun cli(const QString& home, const QStringList& args) {
        return runCli(QStringList{"--home", home} + args);
    }

  private Q_SLOTS:
    void initTestCase() {
        const QString draws = home_.filePath("in.txt");
        QVERIFY(writeFile(draws, drawLines(30)));
        QCOMPARE(cli(home_.path(), {"import", draws}).exitCode, 0);
        scheme_ = home_.filePath("scheme.sfl");
        QVERIFY(writeFile(scheme_, kScheme));
        backtest_ = cli(home_.path(), {"backtest", "--filter", scheme_, "--draws", "20"});
    }

    void backtestListsEachDrawThenTheSummary() {
        QCOMPARE(backtest_.exitCode, 0);
        const QStringList lines = backtest_.out.split('\n');
        QSet<int> counts;
        for (int i = 0; i < 20; ++i) {
            const QStringList fields = lines[i].split(',');
            QCOMPARE(fields.size(), 6);
            QCOMPARE(fields[0], QString::number(2013011 + i));
            counts << fields[2].toInt();
        }
        QVERIFY(counts.size() > 1); // the history rows change the outcome from draw to draw
        QVERIFY(backtest_.out.contains(QStringLiteral("回测期数,20\n")));
        QVERIFY(backtest_.out.contains(QStringLiteral("回测不使用“根据结果”。")));
    }

    // A line of the backtest equals the filter run on a store of the draws before its target.
    // The core holds every draw of a backtest against a plain run; here a few targets show
    // that the command takes the same path: both ends, a window moved by one draw, and hits
    // and misses.
    void backtestEqualsFilterRunsBeforeEachDraw_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("hit");
        QTest::newRow("oldest: a miss") << 0 << false;
        QTest::newRow("next: a hit with a failure tolerated") << 1 << true;
        QTest::newRow("a hit") << 11 << true;
        QTest::newRow("newest: a miss") << 19 << false;
    }

    void backtestEqualsFilterRunsBeforeEachDraw() {
        QFETCH(int, target);
        QFETCH(bool, hit);
        const QStringList fields = backtest_.out.split('\n').value(target).split(',');
        QCOMPARE(fields.size(), 6);
        const int seq = 11 + target; // the target 2013011 + i has 10 + i draws before it
        QCOMPARE(fields[0], QString::number(2013000 + seq));
        // A store holding only the draws before the target.
        QTemporaryDir before;
        const QString file = before.filePath("in.txt");
        QVERIFY(writeFile(file, drawLines(seq - 1)));
        QCOMPARE(cli(before.path(), {"import", file}).exitCode, 0);
        const CliRun plain = cli(before.path(), {"filter", "--filter", scheme_});
        QCOMPARE(plain.exitCode, 0);
        const QStringList bets = plain.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(fields[2].toInt(), bets.size());
        QCOMPARE(bets.contains(fields[1]), hit);
        QCOMPARE(fields[3], hit ? QString("1") : QString("0"));
    }

    void backtestOverAPeriodRangeToATableFile() {
        const QString csv = home_.filePath("backtest.csv");
        const CliRun run = cli(home_.path(), {"backtest", "--filter", scheme_, "--from", "2013028",
                                              "--to", "2013030", "--csv", csv});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("回测期数,3\n")));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count('\n'), 4); // the headings and three draws
    }

    void stepCounts() {
        const CliRun run = cli(home_.path(), {"filter", "--filter", scheme_, "--steps"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines[0], QStringLiteral("序号,页,条件,容错,单独排除,依次排除,剩余,说明"));
        QVERIFY(lines[1].endsWith(QStringLiteral(",10000,")));
        QVERIFY(lines.last().startsWith(QStringLiteral("6,,容错总数")));
        const int results = cli(home_.path(), {"filter", "--filter", scheme_}).out.count('\n');
        QCOMPARE(lines.last().split(',')[6].toInt(), results);
    }

    void prizeCheck() {
        const QString bets = home_.filePath("bets.txt");
        // The newest two draws among the bets; a result file lists each number once.
        const QList<QByteArray> draws = drawLines(30).split('\n');
        QVERIFY(writeFile(bets, draws[28].mid(8) + "\r\n" + draws[29].mid(8) + "\r\n12345\r\n"));
        CliRun run = cli(home_.path(), {"check", "--results", bets});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("共 3 注，每期投注 6 元。")));
        QVERIFY(run.out.contains(QStringLiteral("\n合计,,1,6,100000,99994\n")));
        run = cli(home_.path(),
                  {"check", "--results", bets, "--from", "2013021", "--prize", "80000"});
        QVERIFY(run.out.contains(QStringLiteral("\n合计,,2,60,160000,159940\n")));
    }

    void refusals() {
        QCOMPARE(cli(home_.path(), {"backtest"}).exitCode, 2);
        QCOMPARE(cli(home_.path(), {"backtest", "--filter", scheme_, "--draws", "x"}).exitCode, 2);
        QCOMPARE(cli(home_.path(),
                     {"backtest", "--filter", scheme_, "--draws", "3", "--from", "2013001"})
                     .exitCode,
                 2);
        const CliRun prize = cli(home_.path(), {"backtest", "--filter", scheme_, "--prize", "1"});
        QCOMPARE(prize.exitCode, 2);
        QVERIFY(prize.err.contains(QStringLiteral("单注奖金应为 80000 到 120000。")));
        QCOMPARE(cli(home_.path(), {"backtest", "--filter", scheme_, "--from", "2014001"}).exitCode,
                 2);
        QCOMPARE(cli(home_.path(), {"check"}).exitCode, 2);
        QCOMPARE(cli(home_.path(), {"check", "--results", home_.filePath("none.txt")}).exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(TestCliScheme)
#include "tst_cli_scheme.moc"
