/*
 * Tests how bet lists from result files are read and combined. Bet texts are parsed into BetList
 * values, and betsOfLists reduces them to plain number lists. combineBetLists counts, for each
 * number, how many lists contain it and keeps the numbers the chosen mode allows. Other tests save
 * plain .txt and report .rtf files with saveResultFile and read them back with readBetLists. They
 * also check that unusable files are refused, that a period is read from a report header, and when
 * a report file may be saved without a period.
 */
#include "core/filter/bet_overlap.h"
#include "core/filter/result_file.h"
#include "core/text/gbk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad::filter;

namespace {

// Three small result files, one repeating a bet, and one without any bet.
const QMap<QString, QByteArray> kFiles = {
    {"A", "00001 00002\r\n00003,00004\r\n00001\r\n"},
    {"B", " 00002 , 00003 , 00005 , \r\n"},
    {"C", "00003\r\n00004\r\n00005\r\n00006\r\n"},
    {"E", "no bets here: 1234 123456\r\n"},
};

// Parses the kFiles entry of each letter in order, so the first letter gives the first list; a
// repeated letter gives the same list twice. A holds 1 to 4, with 1 listed twice. B holds 2, 3 and
// 5 despite the spaces and trailing comma. C holds 3 to 6, and E has no five-digit bet.
std::vector<std::vector<int>> listsOf(const QString& names) {
    std::vector<BetList> lists;
    for (QChar name : names)
        lists.push_back(betListOfText(name, kFiles.value(name)));
    return betsOfLists(lists);
}

using Counts = std::vector<OverlapNumber>;

} // namespace

class TestBetOverlap : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // In ABC, 1 is in A only, 2 in A and B, 3 in all three, 4 in A and C, 5 in B and C, and 6 in C
    // only; these counts are the any list. FirstOnly keeps numbers of the first list that appear
    // in no other, so with B first nothing is kept. AtLeast k keeps counts of k or more, and k of
    // 0 still keeps listed numbers only. Listing A twice raises its numbers' counts, so 2 and 3
    // reach 3.
    void combines_data() {
        QTest::addColumn<QString>("files");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<Counts>("expected");
        const auto row = [](const char* name, const char* files, OverlapMode mode, int k,
                            Counts expected) {
            QTest::newRow(name) << QString::fromLatin1(files) << int(mode) << k << expected;
        };
        using enum OverlapMode;
        const Counts any = {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 2}, {6, 1}};
        row("all", "ABC", All, 0, {{3, 3}});
        row("any", "ABC", Any, 0, any);
        row("diff, A first", "ABC", FirstOnly, 0, {{1, 1}});
        row("diff, C first", "CAB", FirstOnly, 0, {{6, 1}});
        row("diff, nothing of B alone", "BAC", FirstOnly, 0, {});
        row("at least 1 is any", "ABC", AtLeast, 1, any);
        row("at least 2", "ABC", AtLeast, 2, {{2, 2}, {3, 3}, {4, 2}, {5, 2}});
        row("at least the file count is all", "ABC", AtLeast, 3, {{3, 3}});
        row("at least more than the files", "ABC", AtLeast, 4, {});
        row("at least 0 keeps only listed numbers", "AB", AtLeast, 0,
            {{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 1}});
        row("A twice: all", "AAB", All, 0, {{2, 3}, {3, 3}});
        row("A twice: at least 2", "AAB", AtLeast, 2, {{1, 2}, {2, 3}, {3, 3}, {4, 2}});
        row("A twice: diff", "AAB", FirstOnly, 0, {});
        row("empty file: all", "AE", All, 0, {});
        row("empty file: any", "AE", Any, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
        row("empty file: diff, A first", "AE", FirstOnly, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
        row("empty file: diff, empty first", "EA", FirstOnly, 0, {});
        row("one file", "C", All, 0, {{3, 1}, {4, 1}, {5, 1}, {6, 1}});
        row("no files", "", Any, 0, {});
    }
    void combines() {
        QFETCH(QString, files);
        QFETCH(int, mode);
        QFETCH(int, atLeast);
        QFETCH(Counts, expected);
        const auto combined =
            combineBetLists(listsOf(files), {static_cast<OverlapMode>(mode), atLeast});
        QCOMPARE(combined, expected);
        QCOMPARE(numbersOf(combined).size(), expected.size());
    }

    // A number repeated within one list counts once, so 7 reaches 2 and 3 stays at 1. Values
    // outside 0 to 99999 are dropped.
    void aListRepeatingANumberCountsOnceForIt() {
        const auto combined = combineBetLists({{7, 7, 3}, {7}}, {OverlapMode::AtLeast, 2});
        QCOMPARE(combined, (Counts{{7, 2}}));
        QCOMPARE(combineBetLists({{99999, -1, 100000}}, {OverlapMode::Any}), (Counts{{99999, 1}}));
    }

    // The plain file reads back its bets sorted and with no period. The report file also carries
    // the period given to saveResultFile, which periodOfLists finds. List names are the paths with
    // native separators.
    void bothLayoutsReadBack() {
        QTemporaryDir dir;
        const QString plain = dir.filePath("a.txt");
        const QString report = dir.filePath("b.rtf");
        const QDateTime at(QDate(2026, 12, 11), QTime(9, 5));
        QVERIFY(saveResultFile(plain, {12345, 7}, "2026340", at, nullptr));
        QVERIFY(saveResultFile(report, {1, 2, 3, 4, 5, 6, 7}, "2026340", at, nullptr));
        QString error;
        const auto lists = readBetLists({plain, report}, &error);
        QVERIFY2(lists, qPrintable(error));
        QCOMPARE((*lists)[0].bets, (std::vector<int>{7, 12345}));
        QCOMPARE((*lists)[0].period, QString());
        QCOMPARE((*lists)[1].bets, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE((*lists)[1].period, QString("2026340"));
        QCOMPARE(periodOfLists(*lists), QString("2026340"));
        QCOMPARE((*lists)[1].name, QDir::toNativeSeparators(report));
    }

    void refusesFilesItCannotUse_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // written unless empty
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.txt" << QByteArray() << "文件不存在";
        QTest::newRow("no bet") << "words.txt" << QByteArray("1234 123456\r\n") << "没有投注号码";
    }
    // The good file comes first, so one bad file fails the whole read. The error names the bad
    // path and the reason. An empty bytes value leaves the file unwritten.
    void refusesFilesItCannotUse() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString good = dir.filePath("good.txt");
        QVERIFY(saveResultFile(good, {1}, {}, {}, nullptr));
        const QString path = dir.filePath(file);
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
        QString error;
        QVERIFY(!readBetLists({good, path}, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(message),
                 qPrintable(error));
    }

    // A period is the seven digits in a 第 … 期 header, read as GBK or UTF-8. A six-digit period
    // yields no period, and so does a header placed after 600 leading bytes.
    void betPeriodOfHeader_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("period");
        const auto gbk = [](const char* s) { return pentad::text::toGbk(QString::fromUtf8(s)); };
        QTest::newRow("report, GBK") << gbk("青禾巧选排列5\r\nhttp://x\r\n\r\n第 2026258 期 排列5 "
                                            "投注总计：1 注\r\n\r\n 00001 , \r\n")
                                     << "2026258";
        QTest::newRow("report, UTF-8")
            << QByteArray("x\r\n\r\n第 2026001 期 排列5 投注总计：1 注\r\n") << "2026001";
        QTest::newRow("plain") << QByteArray("00001\r\n00002\r\n") << "";
        QTest::newRow("period of six digits") << gbk("第 202625 期 排列5\r\n") << "";
        QTest::newRow("header past the head")
            << QByteArray(600, 'x') + gbk("\r\n第 2026258 期 排列5\r\n") << "";
    }
    void betPeriodOfHeader() {
        QFETCH(QByteArray, text);
        QFETCH(QString, period);
        QCOMPARE(betPeriodInText(text), period);
    }

    // An empty result lets saving go ahead. A .txt file needs no period and a .rtf file needs one;
    // a refusal names the file or the rejected period.
    void reportLayoutNeedsAPeriod() {
        QVERIFY(savePeriodRefusal("x.txt", "").isEmpty());
        QVERIFY(savePeriodRefusal("x.rtf", "2026001").isEmpty());
        QVERIFY(savePeriodRefusal("x.rtf", "").contains("x.rtf"));
        QVERIFY(savePeriodRefusal("x.rtf", "20261").contains("20261"));
    }
};

QTEST_GUILESS_MAIN(TestBetOverlap)
#include "tst_bet_overlap.moc"
