/*
 * Runs the filter command over the candidate five-digit numbers 00000..99999 against one home
 * holding three draws, each test writing a .sfl filter file and reading the numbers printed.
 * filterFile builds the file's opening, a title line and five pad lines that keep all ten digits
 * at each position, then appends condition lines of the form name:value with CRLF line ends. The
 * tests check the order and count of results, how ignored lines are reported on standard error
 * while the run goes on, a result file that limits the candidates, and the refusals with exit 1 or
 * 2.
 */
#include "cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // True only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A filter file with all pads open and the given condition lines.
QByteArray filterFile(const QByteArray& lines) {
    // With only these lines every number passes, so a test that adds no condition gets all 100000
    // numbers.
    return "title\r\ntxtSW:0123456789\r\ntxtSQ:0123456789\r\ntxtSB:0123456789\r\ntxtSS:"
           "0123456789\r\n"
           "txtSG:0123456789\r\n" +
           lines;
}

} // namespace

class TestCliFilter : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    CliRun filter(const QStringList& args) {
        return runCli(QStringList{"--home", home_.path(), "filter"} + args);
    }

  private Q_SLOTS:
    void initTestCase() {
        const QString draws = home_.filePath("in.csv");
        // Three draws, 2013200 to 2013202, shared by every test through home_.
        QVERIFY(writeFile(draws, "2013200,1,2,3,4,5\n2013201,0,0,0,0,7\n2013202,1,2,2,9,9\n"));
        QCOMPARE(runCli({"--home", home_.path(), "import", draws}).exitCode, 0);
    }

    void printsTheResultsInOrder() {
        const QString f = home_.filePath("sum.sfl");
        // Sum 0 or 1, tolerant; the latest two draws excluded (window 5 holds all three).
        QVERIFY(writeFile(f, filterFile("chkSSum:True\r\nchkSSumWrong:True\r\ntxtSSum:54321|1;\r\n"
                                        "chkSHistory:True\r\ncmbSHistory:0\r\n"
                                        "chkSTotalWrong:True\r\ncmbSTotalWrong:0\r\n")));
        const CliRun run = filter({"--filter", f, "--with-failures"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // With --with-failures each line is "number,count"; three of the 100000 candidates are
        // left out.
        QCOMPARE(lines.size(), 100000 - 3);
        // The count-0 lines come before the count-1 line for 00000, so results are not in plain
        // numeric order.
        QCOMPARE(lines.mid(0, 6),
                 (QStringList{"00001,0", "00010,0", "00100,0", "01000,0", "10000,0", "00000,1"}));
        QVERIFY(!lines.contains("12345,1"));
        // Without --with-failures only the number is printed, one per line.
        QCOMPARE(filter({"--filter", f}).out.left(12), QStringLiteral("00001\n00010\n"));
    }

    // A hand-written file whose last line has no line end: the line counts.
    void readsTheLastLineWithoutItsLineEnd() {
        const QString f = home_.filePath("span.sfl");
        QVERIFY(writeFile(f, filterFile("txtSKuaDu:54321|0;\r\nchkSKuaDu:True")));
        const CliRun run = filter({"--filter", f});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts).size(), 10); // 00000 .. 99999
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }

    // Every line the reader ignores is named on the error stream; the run goes on.
    void namesTheLinesItIgnores_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        // Each row holds exactly one bad line; the run still prints all 100000 numbers because an
        // ignored line filters nothing.
        QTest::newRow("unknown name") << filterFile("chkSNoSuch:True\r\n") << "chkSNoSuch:True";
        QTest::newRow("combo index outside its list")
            << filterFile("cmbSHistory:99\r\n") << "cmbSHistory:99";
        // Written by hand because filterFile would add a valid txtSW line alongside the bad one.
        QTest::newRow("pad with a stray character")
            << QByteArray("title\r\ntxtSW:01x23456789\r\ntxtSQ:0123456789\r\ntxtSB:0123456789\r\n"
                          "txtSS:0123456789\r\ntxtSG:0123456789\r\n")
            << "txtSW:01x23456789";
        QTest::newRow("last line without its line end")
            << filterFile("cmbSHistory:99") << "cmbSHistory:99";
    }
    void namesTheLinesItIgnores() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        const QString f = home_.filePath("odd.sfl");
        QVERIFY(writeFile(f, bytes));
        const CliRun run = filter({"--filter", f});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts).size(), 100000);
        // The message must name the filter file and list the ignored line on the line after the
        // count.
        QVERIFY2(run.err.contains(f) && run.err.contains(QStringLiteral("已忽略 1 行：\n") + line),
                 qPrintable(run.err));
    }

    void limitsToAResultFile() {
        const QString f = home_.filePath("none.sfl");
        QVERIFY(writeFile(f, filterFile("")));
        const QString results = home_.filePath("bets.txt");
        // Five-digit numbers are picked out of the text, deduplicated and sorted: 54321, 12345
        // twice and 00007 give 00007, 12345, 54321, while the six-digit 123456 is not taken.
        QVERIFY(writeFile(results, "54321\r\n12345,12345 and 123456 00007\r\n"));
        QCOMPARE(filter({"--filter", f, "--results", results}).out,
                 QStringLiteral("00007\n12345\n54321\n"));
        // An empty result list refuses the run.
        QVERIFY(writeFile(results, "nothing\r\n"));
        const CliRun refused = filter({"--filter", f, "--results", results});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(
            refused.err.contains(QStringLiteral("只有在结果不为0的情况下才能使用该过滤方法。")));
    }

    void refusals() {
        // No --filter, or --filter without a path, is a wrong use (2); a missing filter file is a
        // failure (1).
        QCOMPARE(filter({}).exitCode, 2);
        QCOMPARE(filter({"--filter"}).exitCode, 2);
        QCOMPARE(filter({"--filter", home_.filePath("missing.sfl")}).exitCode, 1);
        const QString f = home_.filePath("lgc.sfl");
        // The condition is switched on without its numbers, so the run is refused with exit 1 and
        // prints no results.
        QVERIFY(writeFile(f, filterFile("chkSZLGC:True\r\n")));
        const CliRun run = filter({"--filter", f});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("请设置邻孤传号码。")));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliFilter)
#include "tst_cli_filter.moc"
