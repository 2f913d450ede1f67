/*
 * Runs the overlap command over small result files written into a temporary folder: A and C hold
 * plain lists, B uses the report layout with a period line, and words.txt holds no five-digit bet.
 * Each case gives one-letter names that overlap() turns into file paths. It then checks stdout,
 * stderr, the exit code and any result file. The cases cover the modes all, any, diff and
 * atleast:K, per-number counts, and refused arguments, each of which must name what it refuses.
 */
#include "cli_runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// pentad-cli overlap over three small result files: A and C plain, B in the report layout.
namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Returns true only if the file opened and every byte was written, so a short write counts as
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing output never equals a
    // non-empty expectation.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCliOverlap : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The arguments with A, B, C, W (no bet) and M (missing) standing for the files.
    CliRun overlap(const QStringList& args) {
        // The temporary folder serves as both the tool's data home and the folder that holds the
        // input files.
        QStringList full{"--home", dir_.path(), "overlap"};
        // Each single-character argument becomes a path: "W" maps to words.txt, "A" to A.txt, and
        // "M" to M.txt, which is never written. Longer arguments such as "--mode" or "all" pass
        // through unchanged.
        for (const QString& a : args)
            full << (a.size() == 1 ? dir_.filePath(a == "W" ? QString("words.txt") : a + ".txt")
                                   : a);
        return runCli(full);
    }

  private Q_SLOTS:
    void initTestCase() {
        // A repeats 00001, so it holds four distinct numbers: 00001 to 00004.
        QVERIFY(writeFile(dir_.filePath("A.txt"), "00001\r\n00002\r\n00003\r\n00004\r\n00001\r\n"));
        // B holds 00002, 00003 and 00005 after a header whose period line names 2026258 and a
        // count of 3 bets.
        QVERIFY(writeFile(dir_.filePath("B.txt"),
                          "x\r\n\r\n\r\n第 2026258 期 排列5 投注总计：3 注\r\n\r\n"
                          " 00002 , 00003 , 00005 , \r\n"));
        QVERIFY(writeFile(dir_.filePath("C.txt"), "00003 00004 00005 00006"));
        QVERIFY(writeFile(dir_.filePath("words.txt"), "1234 123456"));
    }

    void printsTheNumbers_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        // A = {1,2,3,4}, B = {2,3,5}, C = {3,4,5,6}; only 00003 is in all three.
        QTest::newRow("all") << QStringList{"--mode", "all", "A", "B", "C"} << "00003\n";
        QTest::newRow("any") << QStringList{"--mode", "any", "A", "B", "C"}
                             << "00001\n00002\n00003\n00004\n00005\n00006\n";
        // diff keeps the numbers of the first file (C) found in none of the others: 00003 and
        // 00004 are in A and 00005 is in B, which leaves 00006.
        QTest::newRow("diff") << QStringList{"--mode", "diff", "C", "A", "B"} << "00006\n";
        QTest::newRow("at least 2, files first")
            << QStringList{"A", "B", "C", "--mode", "atleast:2"} << "00002\n00003\n00004\n00005\n";
        QTest::newRow("counts") << QStringList{"--mode", "atleast:2", "A", "A", "B", "--counts"}
                                << "号码,出现次数\n00001,2\n00002,3\n00003,3\n00004,2\n";
    }
    void printsTheNumbers() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const CliRun run = overlap(args);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, QString());
    }

    void writesAResultFile() {
        const QString plain = dir_.filePath("out.txt");
        CliRun run = overlap({"--mode", "atleast:2", "A", "B", "C", "--results", plain});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString());
        // With --results nothing goes to stdout, and the file holds the same numbers ending in
        // CRLF.
        QCOMPARE(readFile(plain), QByteArray("00002\r\n00003\r\n00004\r\n00005\r\n"));
        // The report layout is headed by the period file B names, or by --period.
        const QString report = dir_.filePath("out.rtf");
        run = overlap({"--mode", "all", "A", "B", "--results", report});
        QCOMPARE(run.exitCode, 0);
        // The report layout is checked only for the period number set between spaces.
        QVERIFY(readFile(report).contains(" 2026258 "));
        run = overlap({"--mode", "all", "A", "B", "--results", report, "--period", "2026300"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(readFile(report).contains(" 2026300 "));
    }

    void refusalsNameWhatTheyRefuse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("named");
        QTest::newRow("no mode") << QStringList{"A", "B"} << 2 << "用法";
        QTest::newRow("no file") << QStringList{"--mode", "all"} << 2 << "用法";
        QTest::newRow("unknown option") << QStringList{"--mode", "all", "A", "--x"} << 2 << "用法";
        QTest::newRow("unknown mode") << QStringList{"--mode", "xor", "A"} << 2 << "xor";
        QTest::newRow("K of 0") << QStringList{"--mode", "atleast:0", "A", "B"} << 2 << "atleast:0";
        QTest::newRow("K over the files")
            << QStringList{"--mode", "atleast:3", "A", "B"} << 2 << "atleast:3";
        QTest::newRow("K not a number")
            << QStringList{"--mode", "atleast:x", "A"} << 2 << "atleast:x";
        QTest::newRow("missing file") << QStringList{"--mode", "all", "A", "M"} << 1 << "M.txt";
        QTest::newRow("file without bets")
            << QStringList{"--mode", "any", "A", "W"} << 1 << "words.txt";
        QTest::newRow("report without period")
            << QStringList{"--mode", "all", "A", "C", "--results", "never.rtf"} << 2 << "never.rtf";
        QTest::newRow("period of five digits")
            << QStringList{"--mode", "all", "A", "--results", "never.rtf", "--period", "20261"} << 2
            << "20261";
    }
    void refusalsNameWhatTheyRefuse() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, named);
        const CliRun run = overlap(args);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        // A refused run must not create the relative never.rtf in the working directory.
        QVERIFY(!QFile::exists(QDir::current().filePath("never.rtf")));
    }
};

QTEST_GUILESS_MAIN(TestCliOverlap)
#include "tst_cli_overlap.moc"
