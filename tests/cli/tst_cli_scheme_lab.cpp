/*
 * Checks the compare command and the --cost and --plan options of backtest against one store of 40
 * draws, imported once. initTestCase writes four scheme files, each built from the pad lines plus
 * a body, and every test runs the command line through cli(), which puts --home first. backtestOf
 * runs each scheme's plain 25-draw backtest only once and keeps it, so several tests hold their
 * figures against the same output. namedValues, section and hitPeriods pull figures out of that
 * output. The refusal tests expect an exit code, a message on stderr and nothing on stdout.
 */
#include "cli_runner.h"
#include "file_fixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 40 draws 2013001 .. 2013040 spread over the space.
QByteArray drawLines() {
    QByteArray lines;
    for (int i = 0; i < 40; ++i) {
        // Each line is the period followed by its five digits, each after a comma. For example, i
        // = 1 gives (7919 + 31) % 100000 = 7950, padded to "07950", so the line is
        // "2013002,0,7,9,5,0".
        const QByteArray digits =
            QString("%1").arg((i * 7919 + i * i * 31) % 100000, 5, 10, QLatin1Char('0')).toLatin1();
        lines += QByteArray::number(2013001 + i);
        for (char d : digits)
            lines += QByteArray(",") + d;
        lines += '\n';
    }
    return lines;
}

// scheme() puts these pad lines in front of every body; each pad lists all ten digits.
const QByteArray kPads = "title\r\ntxtSW:0123456789\r\ntxtSQ:0123456789\r\ntxtSB:0123456789\r\n"
                         "txtSS:0123456789\r\ntxtSG:0123456789\r\n";
// History rows (直选3码 rejecting, two tolerant) under the vote, and 和值.
const QByteArray kHistoryBody =
    "chkSHistory:True\r\ncmbSHistory:0\r\n"
    "chkSCLSZu:True\r\nchkSCLSZuWrong:True\r\ncmbSCLSZu:1\r\n"
    "chkSCLSWQ:True\r\nchkSCLSWQWrong:True\r\ncmbSCLSWQ:0\r\n"
    "chkSTotalWrong:True\r\ncmbSTotalWrong:0\r\n"
    "chkSSum:True\r\ntxtSSum:54321|14,15,16,17,18,19,20,21,22,23,24,25,26;\r\n";
// Only history_ carries this row and withoutD3_ leaves it out, so costOfAUnitEqualsTwoBacktests
// can set one against the other.
const QByteArray kD3 = "chkSCLSD3:True\r\ncmbSCLSD3:4\r\n";
const QByteArray kOdd = "chkSJOShu:True\r\ntxtSJOShu:54321|1,2,3;\r\n";
const QByteArray kSpan = "chkSKuaDu:True\r\ntxtSKuaDu:54321|5,6,7,8;\r\n";
// About 20,000 bets: a win pays 100 % on a few draws' stakes.
const QByteArray kNarrow = "title\r\ntxtSW:01234\r\ntxtSQ:01234\r\ntxtSB:0123456789\r\n"
                           "txtSS:0123456789\r\ntxtSG:0123456789\r\n"
                           "chkSJOShu:True\r\ntxtSJOShu:54321|1,2,3;\r\n";

// There are twelve columns, and the compare tests read a row by index 0 to 11 in this order.
const QString kCompareHeading =
    "方案,回测期数,中奖期数,中奖率,平均注数,投注金额,中奖金额,盈亏,最长连错,随机期望,倍率,显著性";

// The "name,value" lines of an output, by name.
QMap<QString, QString> namedValues(const QString& out) {
    QMap<QString, QString> values;
    // A duplicate name keeps its last value, because QMap::insert replaces.
    for (const QString& line : out.split('\n')) {
        const QStringList fields = line.split(',');
        // Only two-field lines are kept, so the six-field per-draw lines of a backtest drop out.
        if (fields.size() == 2)
            values.insert(fields[0], fields[1]);
    }
    return values;
}

// The lines of an output from the heading line on, up to the next empty line.
QStringList section(const QString& out, const QString& heading) {
    QStringList lines = out.split('\n');
    const qsizetype at = lines.indexOf(heading);
    // If the heading is absent, the result is an empty list.
    if (at < 0)
        return {};
    lines = lines.mid(at + 1);
    // If no empty line follows, indexOf gives -1, and mid(0, -1) keeps the rest of the output.
    return lines.mid(0, lines.indexOf(QString()));
}

} // namespace

class TestCliSchemeLab : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    // These are the paths scheme() wrote, or an empty string if the write failed.
    QString history_;
    QString withoutD3_;
    QString odd_;
    QString span_;
    QMap<QString, CliRun> backtests_; // by file, the plain backtests over the newest 25 draws

    CliRun cli(const QStringList& args) {
        return runCli(QStringList{"--home", home_.path()} + args);
    }

    // The plain backtest of a scheme over the newest 25 draws, run once for every check that
    // holds a figure against it.
    const CliRun& backtestOf(const QString& file) {
        // The key is the file path. The first call runs the backtest and later calls reuse it.
        if (!backtests_.contains(file))
            backtests_.insert(file, cli({"backtest", "--filter", file, "--draws", "25"}));
        return backtests_[file];
    }

    QString scheme(const QString& name, const QByteArray& body) {
        const QString path = home_.filePath(name + ".sfl");
        // If the write fails, the empty path only surfaces later, when the CLI cannot read the
        // scheme.
        return writeBytes(path, kPads + body) ? path : QString();
    }

    // The hit periods of a plain backtest over the newest 25 draws.
    QSet<QString> hitPeriods(const QString& file) {
        QSet<QString> periods;
        for (const QString& line : backtestOf(file).out.split('\n'))
            if (const QStringList f = line.split(','); f.size() == 6 && f[3] == "1")
                periods << f[0];
        return periods;
    }

  private Q_SLOTS:
    // The tests rely on these four files and on the imported draws.
    void initTestCase() {
        QVERIFY(importDraws(home_.path(), drawLines()));
        history_ = scheme("history", kHistoryBody + kD3);
        withoutD3_ = scheme("withoutD3", kHistoryBody);
        odd_ = scheme("odd", kOdd);
        span_ = scheme("span", kSpan);
    }

    void compareEqualsABacktestOfEachScheme() {
        const CliRun run =
            cli({"compare", "--filter", history_, "--filter", odd_, "--draws", "25"});
        QCOMPARE(run.exitCode, 0);
        // The output is the heading plus one row per scheme, in the order of the --filter options.
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], kCompareHeading);
        const QStringList files = {history_, odd_};
        for (int k = 0; k < 2; ++k) {
            const QStringList row = lines[k + 1].split(',');
            QCOMPARE(row[0], k == 0 ? QString("history") : QString("odd"));
            const CliRun& plain = backtestOf(files[k]);
            const QMap<QString, QString> summary = namedValues(plain.out);
            // The first eight columns must match the plain backtest's summary values word for
            // word.
            QCOMPARE(row[1], summary["回测期数"]);
            QCOMPARE(row[2], summary["中奖期数"]);
            QCOMPARE(row[3], summary["中奖率"]);
            QCOMPARE(row[4], summary["平均注数"]);
            QCOMPARE(row[5], summary["投注金额"]);
            QCOMPARE(row[6], summary["中奖金额"]);
            QCOMPARE(row[7], summary["盈亏"]);
            // The chance expectation: the counts over 100000; the longest run of misses.
            long long counts = 0;
            int run = 0;
            int longest = 0;
            for (const QString& line : plain.out.split('\n'))
                if (const QStringList f = line.split(','); f.size() == 6) {
                    counts += f[2].toLongLong();
                    // A hit resets the run and a miss extends it. For example, hit, miss, miss,
                    // hit, miss gives a longest run of 2.
                    run = f[3] == "1" ? 0 : run + 1;
                    longest = std::max(longest, run);
                }
            QCOMPARE(row[8], QString::number(longest));
            // Each draw's bet count over 100000 is its chance of a hit, and the sum is the
            // expected number of hits. For example, 25 draws of 2000 bets give 0.50, and 3 hit
            // draws then give a ratio of "6.00".
            QCOMPARE(row[9], QString::asprintf("%.2f", counts / 100000.0));
            QCOMPARE(row[10], QString::asprintf("%.2f", summary["中奖期数"].toDouble() /
                                                            (counts / 100000.0)));
            QVERIFY(row[11].endsWith('%'));
        }
    }

    void compareWithTheEnsembles() {
        const CliRun run = cli({"compare", "--filter", history_, "--filter", odd_, "--filter",
                                span_, "--draws", "25", "--ensemble"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // The heading, three scheme rows and the three ensemble rows "至少 1/2/3 个" make 7 lines.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], kCompareHeading);
        // At least one of them hits when any does; all three when every one does.
        const QSet<QString> hits[] = {hitPeriods(history_), hitPeriods(odd_), hitPeriods(span_)};
        const QSet<QString> any = hits[0] + hits[1] + hits[2];
        const QSet<QString> every = hits[0] & hits[1] & hits[2];
        // Both checks make sure the draws separate the ensembles, so the counts below test
        // something.
        QVERIFY(any.size() > every.size());
        QVERIFY(!every.isEmpty());
        const QStringList atLeastOne = lines[4].split(',');
        const QStringList atLeastThree = lines[6].split(',');
        QCOMPARE(atLeastOne[0], QStringLiteral("至少 1 个"));
        QCOMPARE(lines[5].split(',')[0], QStringLiteral("至少 2 个"));
        QCOMPARE(atLeastThree[0], QStringLiteral("至少 3 个"));
        QCOMPARE(atLeastOne[2].toInt(), any.size());
        QCOMPARE(atLeastThree[2].toInt(), every.size());
        // Needing more schemes to agree leaves fewer bets, so the average bets column falls
        // strictly.
        QVERIFY(atLeastOne[4].toDouble() > lines[5].split(',')[4].toDouble());
        QVERIFY(lines[5].split(',')[4].toDouble() > atLeastThree[4].toDouble());
        // The money of the ensemble's bets.
        QCOMPARE(atLeastThree[5].toLongLong(), qRound64(atLeastThree[4].toDouble() * 25) * 2);
    }

    void compareToATableFile() {
        const QString csv = home_.filePath("compare.csv");
        const CliRun run = cli({"compare", "--filter", history_, "--filter", odd_, "--from",
                                "2013031", "--to", "2013040", "--csv", csv});
        QCOMPARE(run.exitCode, 0);
        // With --csv, the table goes only to the file.
        QVERIFY(run.out.isEmpty());
        const QByteArray bytes = fileBytes(csv);
        // The heading and the two scheme rows give three newlines. The quoted "10" is the count of
        // periods from 2013031 to 2013040.
        QCOMPARE(bytes.count('\n'), 3);
        QVERIFY(bytes.contains(",\"10\","));
    }

    void compareRefusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // "A", "B" and "refused" are placeholders that compareRefusals replaces with real paths.
        QTest::newRow("one scheme") << QStringList{"--filter", "A"} << 2 << "现有 1 个";
        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << "--filter"
                 << "A";
        QTest::newRow("nine schemes") << nine << 2 << "现有 9 个";
        QTest::newRow("a filter without a file")
            << QStringList{"--filter", "A", "--filter"} << 2 << "用法";
        QTest::newRow("draws and a range")
            << QStringList{"--filter", "A", "--filter", "B", "--draws", "3", "--from", "2013001"}
            << 2 << "用法";
        QTest::newRow("a file that is not there")
            << QStringList{"--filter", "A", "--filter", "missing.sfl"} << 1 << "missing.sfl";
        QTest::newRow("a scheme that cannot run")
            << QStringList{"--filter", "A", "--filter", "refused"} << 1 << "请设置邻孤传号码。";
    }

    void compareRefusals() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // This writes a scheme that turns a condition on with an empty list. It is rewritten for
        // every data row.
        const QString refused = scheme("refused", "chkSZLGC:True\r\ntxtSLCGLin:\r\n");
        for (QString& a : args)
            a = a == "A" ? history_ : a == "B" ? odd_ : a == "refused" ? refused : a;
        const CliRun run = cli(QStringList{"compare"} + args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void costOfAUnitEqualsTwoBacktests() {
        const CliRun run = cli({"backtest", "--filter", history_, "--draws", "25", "--cost"});
        QCOMPARE(run.exitCode, 0);
        const QStringList costs = section(run.out, "条件,多中期数,平均省注,每注代价");
        // There are five rows, and the 直选3码 row is found by its name, not by its position.
        QCOMPARE(costs.size(), 5); // 和值 and the four history rows
        // If that row is missing, value(0) is empty and the size check below fails.
        const QStringList d3 = costs.filter(QRegularExpression("^直选3码,")).value(0).split(',');
        QCOMPARE(d3.size(), 4);
        const QMap<QString, QString> with = namedValues(run.out);
        const QMap<QString, QString> without = namedValues(backtestOf(withoutD3_).out);
        // The first figure is how many more draws hit when the row is left out.
        QCOMPARE(d3[1].toInt(), without["中奖期数"].toInt() - with["中奖期数"].toInt());
        const double saved =
            (without["投注金额"].toLongLong() - with["投注金额"].toLongLong()) / 2.0 / 25;
        QCOMPARE(d3[2], QString::asprintf("%.1f", saved));
        QVERIFY(saved > 0);
        // The plain backtest's lines and summary come first, as without --cost.
        QVERIFY(run.out.startsWith(backtestOf(history_).out));
    }

    void moneyReplayed() {
        const QString narrow = home_.filePath("narrow.sfl");
        QVERIFY(writeBytes(narrow, kNarrow));
        const CliRun run = cli({"backtest", "--filter", narrow, "--draws", "25", "--plan",
                                "yield:100", "--start", "2", "--cap", "200000"});
        QCOMPARE(run.exitCode, 0);
        // The heading is followed by 25 draw lines and then the seven "name,value" summary lines.
        const QStringList draws =
            section(run.out, "期号,注数,倍数,本期投入,周期投入,奖金,累计盈亏,标记");
        QCOMPARE(draws.size(), 25 + 7); // the draws, then the summary
        long long stake = 0;
        long long prize = 0;
        int hits = 0;
        int breaks = 0;
        for (int i = 0; i < 25; ++i) {
            const QStringList f = draws[i].split(',');
            QCOMPARE(f.size(), 8);
            // Column 6 is the running balance. It is checked before this line's stake and prize
            // are added. For example, after stakes of 40 and 40, a third line with a stake of 80
            // and a prize of 100000 must show 99840.
            QVERIFY(f[6].toLongLong() == prize + f[5].toLongLong() - stake - f[3].toLongLong());
            stake += f[3].toLongLong();
            prize += f[5].toLongLong();
            hits += f[7] == "中";
            breaks += f[7] == "断";
            // Every draw except a 断 line bets at least the --start multiple of 2.
            QVERIFY(f[7] == "断" || f[2].toInt() >= 2);
        }
        // The narrow scheme and the cap are chosen so that both hits and breaks occur.
        QVERIFY(hits > 0);
        QVERIFY(breaks > 0);
        const QMap<QString, QString> summary = namedValues(draws.mid(25).join('\n'));
        QCOMPARE(summary.keys().size(), 7);
        QCOMPARE(summary["总投入"].toLongLong(), stake);
        QCOMPARE(summary["总奖金"].toLongLong(), prize);
        QCOMPARE(summary["盈亏"].toLongLong(), prize - stake);
        QCOMPARE(summary["断档次数"].toInt(), breaks);
        QVERIFY(summary.contains("最大回撤") && summary.contains("所需资金") &&
                summary.contains("周期数"));
    }

    void planRefusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no percent") << QStringList{"--plan", "yield"} << "yield";
        QTest::newRow("another plan") << QStringList{"--plan", "gain:100"} << "gain:100";
        QTest::newRow("percent out of range")
            << QStringList{"--plan", "yield:-1"} << "预期收益率应为";
        QTest::newRow("start not a number")
            << QStringList{"--plan", "yield:100", "--start", "x"} << "--start “x”：不是整数。";
        QTest::newRow("no cap") << QStringList{"--plan", "yield:100", "--cap", "0"}
                                << "资金上限应为 1 到 100000000。";
        // --start without --plan is a usage error.
        QTest::newRow("a start without a plan") << QStringList{"--start", "2"} << "用法";
    }

    void planRefusals() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CliRun run = cli(QStringList{"backtest", "--filter", odd_} + args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliSchemeLab)
#include "tst_cli_scheme_lab.moc"
