#include "core/store/draw_entry.h"
#include "core/store/draw_store.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pentad::store;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::vector<EntryRow>)

namespace {

// A store in a temporary folder holding the given draws.
struct StoreFixture {
    explicit StoreFixture(const std::vector<Draw>& draws = {}) {
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        if (!draws.empty())
            QVERIFY(store.insert(draws, nullptr));
    }
    QTemporaryDir dir;
    DrawStore store;
};

QList<int> steps(int first, int count) {
    QList<int> periods;
    for (int i = 0; i < count; ++i)
        periods << first + i;
    return periods;
}

} // namespace

class TestDrawEntry : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void candidatesRunThroughTwoYears() {
        const QStringList candidates = insertCandidates();
        QCOMPARE(candidates.size(), 365 + 360);
        QCOMPARE(candidates.first(), QStringLiteral("2014001"));
        QCOMPARE(candidates[364], QStringLiteral("2014365"));
        QCOMPARE(candidates[365], QStringLiteral("2015001"));
        QCOMPARE(candidates.last(), QStringLiteral("2015360"));
    }

    void pageStartsAfterTheNewestPeriod_data() {
        QTest::addColumn<std::optional<int>>("newest");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("year end") << std::optional(2014365) << steps(2015001, 8);
        QTest::newRow("within a year") << std::optional(2015010) << steps(2015011, 8);
        QTest::newRow("not listed") << std::optional(2013201) << steps(2014001, 8);
        QTest::newRow("empty store") << std::optional<int>() << steps(2014001, 8);
        QTest::newRow("rows cross the year")
            << std::optional(2014361) << (steps(2014362, 4) + steps(2015001, 4));
        QTest::newRow("last candidate") << std::optional(2015360) << steps(2014001, 8);
        QTest::newRow("list runs out") << std::optional(2015356) << steps(2015357, 8);
    }
    void pageStartsAfterTheNewestPeriod() {
        QFETCH(std::optional<int>, newest);
        QFETCH(QList<int>, rows);
        const QStringList candidates = insertCandidates();
        QCOMPARE(insertRowPeriods(candidates, insertStartIndex(candidates, newest)), rows);
    }

    void aChosenStartStepsByOne() {
        // Plain steps: no turn of the year.
        QCOMPARE(insertRowPeriods(2014362), steps(2014362, 8));
    }

    void periodsAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("period");
        QTest::newRow("period") << "2026258" << std::optional(2026258);
        QTest::newRow("six digits") << "202625" << std::optional<int>();
        QTest::newRow("sequence 000") << "2026000" << std::optional<int>();
        QTest::newRow("year 1999") << "1999001" << std::optional<int>();
        QTest::newRow("letters") << "2026a58" << std::optional<int>();
    }
    void periodsAsTyped() {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, period);
        QCOMPARE(periodFromText(text), period);
    }

    void insertTakesShortNumbersAsLeadingZeros() {
        StoreFixture f;
        const EntryResult result =
            insertRows(f.store, {{2014001, "7"}, {2014002, ""}, {2014003, "12345"}});
        QVERIFY(result.changed);
        QCOMPARE(result.message, QStringLiteral("数据添加成功。您可以继续添加或按取消退出。"));
        QCOMPARE(f.store.newestFirst(),
                 (std::vector<Draw>{makeDraw(2014003, 12345), makeDraw(2014001, 7)}));
        QCOMPARE(f.store.newestFirst()[1].digits, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 7}));
    }

    void savingTwiceAddsNothingAndSaysSo() {
        StoreFixture f;
        const std::vector<EntryRow> page = {{2014001, "11111"}, {2014002, "22222"}};
        QVERIFY(insertRows(f.store, page).changed);
        const EntryResult again = insertRows(f.store, page);
        QVERIFY(!again.changed);
        QCOMPARE(again.message,
                 QStringLiteral("没有添加任何数据：第 2014001、2014002 期已经保存过，没有改动。"));
        QCOMPARE(f.store.newestFirst().size(), std::size_t(2));

        // New rows next to stored ones: added, and the stored ones named.
        const EntryResult mixed = insertRows(f.store, {{2014002, "99999"}, {2014003, "3"}});
        QVERIFY(mixed.changed);
        QCOMPARE(mixed.message, QStringLiteral("数据添加成功。您可以继续添加或按取消退出。\n"
                                               "第 2014002 期已经保存过，没有改动。"));
        QCOMPARE(f.store.newestFirst()[1], makeDraw(2014002, 22222));
    }

    void pagesThatAddNothing_data() {
        QTest::addColumn<std::vector<EntryRow>>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("every number empty") << std::vector<EntryRow>{{2014001, ""}, {2014002, ""}}
                                            << "没有添加任何数据：请在“号码”一栏输入开奖号码。";
        QTest::newRow("period with sequence 000")
            << std::vector<EntryRow>{{2014001, "1"}, {2015000, "2"}}
            << "没有添加任何数据：第 2 行：期号 2015000 的后三位是当年的第几期，应为 001-366。";
        QTest::newRow("sequence 999") << std::vector<EntryRow>{{2026999, "1"}}
                                      << "没有添加任何数据：第 1 行：期号 2026999 的后三位是当年的"
                                         "第几期，应为 001-366。";
        QTest::newRow("a year not begun")
            << std::vector<EntryRow>{{2099001, "1"}}
            << "没有添加任何数据：第 1 行：期号 2099001 晚于今年，不可信。";
        QTest::newRow("six digits") << std::vector<EntryRow>{{2014001, "123456"}}
                                    << "没有添加任何数据：第 1 行的号码“123456”应为一到五位数字。";
        QTest::newRow("pasted letters") << std::vector<EntryRow>{{2014001, "1"}, {2014002, "1a"}}
                                        << "没有添加任何数据：第 2 行的号码“1a”应为一到五位数字。";
    }
    void pagesThatAddNothing() {
        QFETCH(std::vector<EntryRow>, rows);
        QFETCH(QString, message);
        StoreFixture f;
        const EntryResult result = insertRows(f.store, rows);
        QVERIFY(!result.changed);
        QCOMPARE(result.message, message);
        QVERIFY(f.store.isEmpty());
    }

    void correctionReplacesTheDigits() {
        StoreFixture f({makeDraw(2014001, 11111), makeDraw(2014002, 22222)});
        const EntryResult result = correctDraw(f.store, 2014001, "40719");
        QVERIFY(result.changed);
        QCOMPARE(result.message, QStringLiteral("数据修改成功。"));
        QCOMPARE(f.store.newestFirst()[1], makeDraw(2014001, 40719));
        QCOMPARE(f.store.newestFirst()[0], makeDraw(2014002, 22222));
        DrawStore reread;
        QVERIFY(reread.open(f.store.path(), nullptr));
        QCOMPARE(reread.newestFirst()[1], makeDraw(2014001, 40719));
    }

    void correctionsThatChangeNothing_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("message");
        QTest::newRow("four digits") << 2014001 << "1234"
                                     << "请正确的输入您要修改的号码。";
        QTest::newRow("letters") << 2014001 << "12a45"
                                 << "请正确的输入您要修改的号码。";
        QTest::newRow("period not stored") << 2014005 << "12345"
                                           << "第 2014005 期没有保存，无法修改。";
        QTest::newRow("no period chosen") << 0 << "12345"
                                          << "请选择要修改的期号。";
    }
    void correctionsThatChangeNothing() {
        QFETCH(int, period);
        QFETCH(QString, digits);
        QFETCH(QString, message);
        StoreFixture f({makeDraw(2014001, 11111)});
        const EntryResult result = correctDraw(f.store, period, digits);
        QVERIFY(!result.changed);
        QCOMPARE(result.message, message);
        QCOMPARE(f.store.newestFirst(), std::vector<Draw>{makeDraw(2014001, 11111)});
    }
};

QTEST_GUILESS_MAIN(TestDrawEntry)
#include "tst_draw_entry.moc"
