/*
 * Checks the bet result files. betsInText pulls bets out of raw bytes. isOpenableResultName and
 * usesPlainLayout decide from a file name how a file is treated. resultFileLines writes bets
 * either in the plain layout or in the report layout. A save followed by a read must give back the
 * same set of bets.
 */
#include "core/filter/result_file.h"
#include "core/text/gbk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad::filter;

class TestResultFile : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void betsInText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::vector<int>>("bets");
        // Results come back sorted ascending with repeats dropped, so 12345 twice and 00007 once
        // give {7, 12345}.
        QTest::newRow("lines repeat")
            << QByteArray("12345\r\n12345\r\n00007\r\n") << std::vector<int>{7, 12345};
        QTest::newRow("one line, three bets")
            << QByteArray("12345,23456,34567") << std::vector<int>{12345, 23456, 34567};
        // Only runs of exactly five digits are bets: six or four digits in a row give nothing.
        QTest::newRow("six digits") << QByteArray("123456") << std::vector<int>{};
        QTest::newRow("four digits") << QByteArray("1234 x") << std::vector<int>{};
        // In the report layout the "----> 10" count and the seven-digit period are not bets,
        // because neither is a five-digit run.
        QTest::newRow("report layout")
            << QByteArray(" 00123 , 04567          ----> 10\r\n第 2013201 期")
            << std::vector<int>{123, 4567};
        // The GBK bytes of the Chinese text around the number do not join onto the digits.
        QTest::newRow("between Chinese")
            << pentad::text::toGbk(QStringLiteral("号码99999号码")) << std::vector<int>{99999};
    }
    void betsInText() {
        QFETCH(QByteArray, text);
        QFETCH(std::vector<int>, bets);
        QCOMPARE(::betsInText(text), bets);
    }

    void fileNames() {
        // Only certain exact spellings of the .txt extension count as openable: ".TXT" and ".Txt"
        // pass, but ".tXt" does not.
        QVERIFY(isOpenableResultName("bets.TXT"));
        QVERIFY(isOpenableResultName("a.Txt"));
        QVERIFY(!isOpenableResultName("bets.tXt"));
        QVERIFY(!isOpenableResultName("bets.rtf"));
        // usesPlainLayout ignores case and does not require "txt" to be the last extension, so
        // "x.txt.bak" is plain.
        QVERIFY(usesPlainLayout("bets.tXt"));
        QVERIFY(usesPlainLayout("x.txt.bak"));
        QVERIFY(!usesPlainLayout("bets.rtf"));
    }

    void reportLayoutOfSevenBets() {
        const QDateTime at(QDate(2026, 12, 11), QTime(9, 5));
        // With false the lines use the report layout: five bets per line followed by "----> 5", a
        // short last line without a count, a period heading and a final line that holds the year
        // of the given time.
        const QStringList lines = resultFileLines({1, 2, 3, 4, 5, 6, 7}, false, "2026340", at);
        QCOMPARE(lines.mid(0, 8),
                 (QStringList{"青禾巧选排列5", lines[1], "", "第 2026340 期 排列5 投注总计：7 注",
                              "", " 00001 , 00002 , 00003 , 00004 , 00005          ----> 5",
                              " 00006 , 00007 , ", ""}));
        QVERIFY(lines[1].startsWith("https://"));
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines.last().contains("2026"));
        // With true each bet goes on its own line as five digits, and the period and time are not
        // used.
        QCOMPARE(resultFileLines({7, 12345}, true, "x", at), (QStringList{"00007", "12345"}));
    }

    void savesAndReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bets.TXT");
        QString error;
        // The file keeps the order given and ends each line with CRLF; reading it back sorts the
        // bets.
        QVERIFY(saveResultFile(path, {12345, 7}, "2026001", QDateTime::currentDateTime(), &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("12345\r\n00007\r\n"));
        QCOMPARE(*readResultFile(path, &error), (std::vector<int>{7, 12345}));
        // A missing file makes the read fail, and the error text names the file.
        QVERIFY(!readResultFile(dir.filePath("missing.txt"), &error));
        QVERIFY(error.contains("missing.txt"));
    }
};

QTEST_GUILESS_MAIN(TestResultFile)
#include "tst_result_file.moc"
