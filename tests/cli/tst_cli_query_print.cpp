/*
 * Runs report query and print against a data home of five imported draws, two of which (2013002
 * and 2013005) are 99999. The query cases pass condition options, cut stdout at the marker of the
 * matching numbers, and keep only the period of each row after the header. They compare those
 * periods with the expected ones and check how the summary ends. The print cases expect a PDF for
 * a table view and exit code 2, with no file written, for anything else.
 */
#include "cli_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// report query and print on a data home of five draws.
class TestCliQueryPrint : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    CliRun cli(const QStringList& args) {
        return runCli(QStringList{"--home", home_.path()} + args);
    }

  private Q_SLOTS:
    void initTestCase() {
        const QString file = home_.filePath("in.csv");
        QFile in(file);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("2013001,1,2,3,4,5\n2013002,9,9,9,9,9\n2013003,0,0,0,0,7\n"
                 "2013004,1,3,5,7,9\n2013005,9,9,9,9,9\n");
        in.close();
        QCOMPARE(cli({"import", file}).exitCode, 0);
    }

    void query_data() {
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QString>("summaryEnd");
        // Only the two 99999 draws sum to 45. The longest run without a hit is 2013003..2013004,
        // which gives 2, and the last draw is a hit, which gives 0.
        QTest::newRow("sum 45") << QStringList{"--sum", "54321|45;"}
                                << QStringList{"2013002", "2013005"} << "最大遗漏：2\n目前遗漏：0";
        QTest::newRow("all odd and sum 45")
            << QStringList{"--odd", "54321|5;", "--sum", "54321|45;"}
            << QStringList{"2013002", "2013005"} << "目前遗漏：0";
        // With relation any, all five draws are listed.
        QTest::newRow("all odd or a 7 last")
            << QStringList{"--odd", "54321|5;", "--big", "1|1;", "--relation", "any"}
            << QStringList{"2013001", "2013002", "2013003", "2013004", "2013005"} << "目前遗漏：0";
        // With no condition no draw qualifies, so the current omission equals the five stored
        // draws.
        QTest::newRow("nothing ticked") << QStringList{} << QStringList{} << "目前遗漏：5";
    }
    void query() {
        QFETCH(QStringList, conditions);
        QFETCH(QStringList, periods);
        QFETCH(QString, summaryEnd);
        const CliRun run = cli(QStringList{"report", "query"} + conditions);
        QCOMPARE(run.exitCode, 0);
        // section(..., 0, 0) keeps the text before the marker, mid(1) drops the header line, and
        // the loop below keeps the first comma field of each row.
        QStringList rows = run.out.section(QStringLiteral("满足条件的奖号"), 0, 0)
                               .split('\n', Qt::SkipEmptyParts)
                               .mid(1);
        for (QString& row : rows)
            row = row.section(',', 0, 0);
        QCOMPARE(rows, periods);
        QVERIFY2(run.out.trimmed().endsWith(summaryEnd), qPrintable(run.out));
    }

    void writesTheGridsTableFile() {
        const QString csv = home_.filePath("cx.csv");
        QCOMPARE(cli({"report", "query", "--sum", "54321|45;", "--from", "2013002", "--csv", csv})
                     .exitCode,
                 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The header of the grids table has six commas.
        QCOMPARE(lines[0].count(','), 6);
        // Splitting on '\n' leaves the '\r' of each CRLF on the line. The expected line is built
        // from UTF-8 text with one character swapped for the raw bytes the file holds for it,
        // because the file is compared undecoded.
        QCOMPARE(lines[1],
                 QByteArray("\"2013002\",\"99999\",\"0\",\"12345\",\"00007\",\"和:07   \",\r")
                     .replace("和", QByteArray("\xba\xcd")));
    }

    void refusesAnUnknownRelation() {
        const CliRun run = cli({"report", "query", "--relation", "both"});
        QCOMPARE(run.exitCode, 2);
        // An unknown relation is refused with exit code 2, and stderr must contain the expected
        // relation wording.
        QVERIFY(run.err.contains(QStringLiteral("交集")));
    }

    void printsAWholeViewAsAPdf() {
        const QString pdf = home_.filePath("basic.pdf");
        const CliRun run =
            cli({"print", "--view", "47", "--from", "2013001", "--to", "2013005", "--pdf", pdf});
        QCOMPARE(run.exitCode, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only the leading "%PDF-" bytes are checked, not the content of the PDF.
        QVERIFY(file.readAll().startsWith("%PDF-"));
    }

    void printRefusesWhatItCannotPrint_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no file") << QStringList{"--view", "47"};
        // View 3 is refused as a chart view, and view 55 does not exist.
        QTest::newRow("a chart view") << QStringList{"--view", "3", "--pdf", "x.pdf"};
        QTest::newRow("no such view") << QStringList{"--view", "55", "--pdf", "x.pdf"};
    }
    void printRefusesWhatItCannotPrint() {
        QFETCH(QStringList, args);
        const CliRun run = cli(QStringList{"print"} + args);
        QCOMPARE(run.exitCode, 2);
        // x.pdf is relative to the working directory, and a refused print must not create it.
        QVERIFY(!QFile::exists("x.pdf"));
    }
};

QTEST_GUILESS_MAIN(TestCliQueryPrint)
#include "tst_cli_query_print.moc"
