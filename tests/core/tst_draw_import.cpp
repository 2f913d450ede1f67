/*
 * Tests reading draw lists from text and files. parseDraws splits text into draws, rejected lines
 * with 1-based line numbers and reasons, and a count of exact repeats. importDrawText and
 * importDrawFile parse and then add to a DrawStore, returning an ImportReport of added, skipped
 * and rejected entries, or nothing with an error text when the input cannot be read.
 * describeImport turns a report into a summary line followed by the rejected lines, and the tests
 * check that long or numerous rejections are shortened.
 */
#include "core/store/draw_import.h"
#include "core/store/draw_store.h"
#include "core/text/excerpt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace pentad::store;
using pentad::text::kExcerptChars;

Q_DECLARE_METATYPE(std::vector<int>)

class TestDrawImport : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each line holds one draw in a different layout: a five-digit period such as 13201 is read as
    // 2013201, and quotes, dashed or slashed dates, tabs, blanks, semicolons and a trailing
    // carriage return are accepted. number() joins the five digits, so 0,0,0,0,0 gives 0 and 00007
    // gives 7.
    void layouts_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("number");
        QTest::newRow("period,d1..d5") << "2004001,9,2,8,8,2" << 2004001 << 92882;
        QTest::newRow("period,date,number") << "2004001,2004-11-14,92882" << 2004001 << 92882;
        QTest::newRow("date with slashes") << "2004001,2004/11/14,00007" << 2004001 << 7;
        QTest::newRow("period blanks digits") << "2013201 1 2 3 4 5" << 2013201 << 12345;
        QTest::newRow("period number") << "2013201\t12345" << 2013201 << 12345;
        QTest::newRow("five-digit period") << "13201,1,2,3,4,5" << 2013201 << 12345;
        QTest::newRow("quoted fields")
            << "\"2013201\",\"2013-08-01\",\"54321\"" << 2013201 << 54321;
        QTest::newRow("semicolons and CR") << "2013201;0;0;0;0;0\r" << 2013201 << 0;
    }
    void layouts() {
        QFETCH(QString, line);
        QFETCH(int, period);
        QFETCH(int, number);
        const ParsedDraws parsed = parseDraws(line);
        QVERIFY(parsed.rejected.empty());
        QCOMPARE(parsed.draws.size(), std::size_t(1));
        QCOMPARE(parsed.draws[0].period, period);
        QCOMPARE(parsed.draws[0].number(), number);
    }

    void rejectsMalformedLinesWithTheirNumbers() {
        const QString text = "period,d1,d2,d3,d4,d5\n" // 1: column names, skipped
                             "2013001,1,2,3,4,5\n"     // 2
                             "\n"                      // 3: blank
                             "2013002,1,2,3,4\n"       // 4: four digits
                             "2013003,1,2,3,4,X\n"     // 5: not a digit
                             "201300,1,2,3,4,5\n"      // 6: six-digit period
                             "2013000,1,2,3,4,5\n"     // 7: sequence 000
                             "2013004,12,2,3,4,5\n"    // 8: two-digit field
                             "2013001,1,2,3,4,5\n"     // 9: exact repeat
                             "2013001,5,4,3,2,1\n"     // 10: conflicting repeat
                             "garbage\n"               // 11
                             "2013005,123456\n";       // 12: six digits
        const ParsedDraws parsed = parseDraws(text);
        QCOMPARE(parsed.draws.size(), std::size_t(1));
        QCOMPARE(parsed.repeats, 1);
        std::vector<int> lines;
        for (const RejectedLine& r : parsed.rejected) {
            lines.push_back(r.line);
            QVERIFY(!r.reason.isEmpty());
        }
        QCOMPARE(lines, (std::vector<int>{4, 5, 6, 7, 8, 10, 11, 12}));
    }

    // The sequence must be 001 to 366, and a five-digit period is widened before the check, so
    // 13000 is reported as 2013000; a year later than the current one is refused.
    void periodsTheRuleRefuses_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("sequence 367") << "2013367,1,2,3,4,5"
                                      << "期号 2013367 的后三位是当年的第几期，应为 001-366";
        QTest::newRow("sequence 999") << "2026999 12345"
                                      << "期号 2026999 的后三位是当年的第几期，应为 001-366";
        QTest::newRow("five digits, sequence 000")
            << "13000,1,2,3,4,5"
            << "期号 2013000 的后三位是当年的第几期，应为 001-366";
        QTest::newRow("a year not begun") << "2099001,12345"
                                          << "期号 2099001 晚于今年，不可信";
    }
    void periodsTheRuleRefuses() {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        // Seeding 2013201 gives a newest period to check afterwards, so a refused line cannot move
        // it.
        QVERIFY(store.insert({makeDraw(2013201, 12345)}, nullptr));
        QString error;
        const auto report = importDrawText(store, line, &error);
        QVERIFY2(report, qPrintable(error));
        // The report is a summary line, then one line per rejection prefixed with its 1-based line
        // number.
        QCOMPARE(describeImport(*report), "新增 0 期，跳过 0 期，拒绝 1 行\n第 1 行：" + reason);
        // The newest stored period stays the real one.
        QCOMPARE(store.newestPeriod(), std::optional(2013201));
    }

    void importSkipsStoredPeriodsInOneWrite() {
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        QVERIFY(store.insert({makeDraw(2013001, 12345)}, nullptr));
        QString error;
        const auto report =
            importDrawText(store,
                           "2013001,9,9,9,9,9\n2013002,1,1,1,1,1\n2013002,1,1,1,1,1\n"
                           "bad line\n2013003 22222\n",
                           &error);
        QVERIFY2(report, qPrintable(error));
        QCOMPARE(report->added, 2);
        QCOMPARE(report->skipped, 2);
        QCOMPARE(report->rejected.size(), std::size_t(1));
        QCOMPARE(report->rejected[0].line, 4);
        QCOMPARE(store.newestFirst().size(), std::size_t(3));
        QCOMPARE(store.newestFirst().back().number(), 12345); // the stored draw stays
        QCOMPARE(describeImport(*report),
                 QStringLiteral("新增 2 期，跳过 2 期，拒绝 1 行\n第 4 "
                                "行：期号“bad”应为七位数字（或五位，如 13201）"));
    }

    // The header line is in a non-UTF-8 encoding and is skipped like any header, and the data line
    // is added with nothing rejected; a file that does not exist gives no report and an error
    // naming it.
    void importReadsGbkFilesAndReportsUnreadableOnes() {
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        const QString path = dir.filePath("gbk.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xc6\xda\xba\xc5,\xba\xc5\xc2\xeb\r\n2013001,12345\r\n"); // 期号,号码 in GBK
        file.close();
        QString error;
        const auto report = importDrawFile(store, path, &error);
        QVERIFY(report);
        QCOMPARE(report->added, 1);
        QVERIFY(report->rejected.empty());
        QVERIFY(!importDrawFile(store, dir.filePath("missing.csv"), &error));
        QVERIFY(error.contains("missing.csv"));
    }

    void filesThatAreNoDrawListAreRefusedPlainly() {
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        const QString path = dir.filePath("binary.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The explicit length 23 keeps the embedded zero bytes, and the literal is split after
        // \x7f because a hex escape would otherwise swallow the following E and F as hex digits.
        file.write(QByteArray("2013001,12345\r\n\x7f"
                              "ELF\x02\x01\x00\x00",
                              23));
        file.close();
        QString error;
        // A file with non-text bytes is refused whole with a not-a-text-file error, so even its
        // valid first line is not stored.
        QVERIFY(!importDrawFile(store, path, &error));
        QVERIFY(error.contains(QStringLiteral("不是文本文件")));
        QVERIFY(!store.contains(2013001));

        // One future-year line and 24 nonsense lines make 25 rejections; describeImport shows the
        // first 20 and counts the other 25 - 20 = 5 in a last line.
        QString lines = QStringLiteral("2099001,12345\n");
        for (int i = 0; i < 24; ++i)
            lines += QStringLiteral("nonsense\n");
        const auto report = importDrawText(store, lines, &error);
        QVERIFY(report);
        QCOMPARE(report->added, 0);
        QVERIFY(report->rejected.front().reason.contains(QStringLiteral("晚于今年")));
        const QStringList shown = describeImport(*report).split(u'\n');
        QCOMPARE(shown.size(), 22); // the summary, twenty lines, the rest counted
        QCOMPARE(shown.last(), QStringLiteral("……另有 5 行"));
    }

    void aRefusedLineIsQuotedShort_data() {
        QTest::addColumn<QString>("line");
        // Each row is a line of about a million characters that cannot be read as a draw.
        QTest::newRow("a megabyte without separators") << QString(1 << 20, u'x');
        QTest::newRow("a megabyte of digits") << QString(1 << 20, u'7');
        QTest::newRow("a megabyte long period")
            << "2013001" + QString(1 << 20, u'0') + ",1,2,3,4,5";
    }
    void aRefusedLineIsQuotedShort() {
        QFETCH(QString, line);
        ImportReport report;
        // A valid first line precedes the long one, so exactly one rejection is expected.
        report.rejected = parseDraws("2013001,1,2,3,4,5\n" + line).rejected;
        QCOMPARE(report.rejected.size(), std::size_t(1));
        const QString reason = report.rejected[0].reason;
        // The reason quotes only the first kExcerptChars characters followed by an ellipsis, and
        // the whole description stays under three times that length, so a huge line cannot flood
        // the message; the failure text is also cut to 200 characters.
        QVERIFY2(reason.startsWith("期号“" + line.left(kExcerptChars) + "…”应为七位数字"),
                 qPrintable(reason.left(200)));
        QVERIFY(describeImport(report).size() < 3 * kExcerptChars);
    }

    void importsTheRealHistory() {
        const QString history = QStringLiteral(PENTAD_HISTORY_FILE);
        // Runs only where the file named by PENTAD_HISTORY_FILE exists, and is skipped otherwise.
        if (!QFile::exists(history))
            QSKIP("the real draw history is not here");
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        QString error;
        QList<int> percents;
        const auto report =
            importDrawFile(store, history, &error, [&percents](int p) { percents << p; });
        QVERIFY(report);
        QCOMPARE(report->added, 7732);
        // A step per thousand lines, rising, then the write.
        QVERIFY(percents.size() > 8);
        // The test expects more than eight values that never fall, ending at 100.
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        QCOMPARE(percents.last(), 100);
        QVERIFY(report->rejected.empty());
        // The oldest stored draw, 2004001 with number 92882, sits at the end of newestFirst, and
        // 2026257 is the newest period.
        QCOMPARE(store.newestFirst().back().period, 2004001);
        QCOMPARE(store.newestFirst().back().number(), 92882);
        QCOMPARE(*store.newestPeriod(), 2026257);
        // A second import adds nothing, and skipped counts every one of the 7732 periods because
        // they are already in the store, not because they repeat within the file.
        const auto again = importDrawFile(store, history, &error);
        QCOMPARE(again->added, 0);
        QCOMPARE(again->skipped, 7732);
    }
};

QTEST_GUILESS_MAIN(TestDrawImport)
#include "tst_draw_import.moc"
