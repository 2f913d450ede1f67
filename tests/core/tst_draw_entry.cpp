/*
 * Tests the manual draw-entry functions against a real DrawStore opened in a temporary folder.
 * insertCandidates and insertRowPeriods build the periods offered for entry, periodFromText reads
 * a typed period, and insertRows adds a page of rows, asking a GapQuestion when periods would be
 * skipped. removeDraw and correctDraw change single draws. Each returns an EntryResult whose
 * changed flag and message the tests check, then the store is read back, sometimes reopened from
 * disk, to confirm what was or was not written. Data-driven tests pair a _data slot that fills
 * rows with a slot of the same name that fetches them.
 */
#include "core/store/draw_entry.h"
#include "core/store/draw_store.h"
#include "file_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pentad::store;

// These declarations let QTest columns and QFETCH carry std::optional<int> and
// std::vector<EntryRow> values, which Qt cannot hold in a test row without them.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::vector<EntryRow>)

namespace {

// A store in a temporary folder holding the given draws.
struct StoreFixture {
    // Opens draws.db inside the temporary folder and inserts the draws only when some are given; a
    // failing QVERIFY here is recorded against the running test.
    explicit StoreFixture(const std::vector<Draw>& draws = {}) {
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        if (!draws.empty())
            QVERIFY(store.insert(draws, nullptr));
    }
    // Declared before store, so the folder exists when the constructor body opens the database and
    // is removed only after store is destroyed, since members are destroyed in reverse order.
    QTemporaryDir dir;
    DrawStore store;
};

// Returns count consecutive integers from first with no wrap at a year's end, so a run crossing
// years is built by joining two calls, as in the rows cross the year case.
QList<int> steps(int first, int count) {
    QList<int> periods;
    for (int i = 0; i < count; ++i)
        periods << first + i;
    return periods;
}

// Answers to the question about missing periods, recording what was asked.
struct GapAnswers {
    // The answer given to every question; true lets the insert go on past the gap.
    bool goOn = true;
    QStringList asked;
    // The returned callable captures this, so the GapAnswers object must outlive every use of it;
    // each call appends the missing-period text to asked before answering.
    GapQuestion question() {
        return [this](const QString& missing) {
            asked << missing;
            return goOn;
        };
    }
};

// Answers yes to every gap question, for tests where gaps are not the point.
EntryResult insertGoingOn(DrawStore& store, const std::vector<EntryRow>& rows) {
    return insertRows(store, rows, [](const QString&) { return true; });
}

} // namespace

class TestDrawEntry : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives the newest stored period or none, the first eight periods the page should
    // offer and the last candidate. For year end, newest 2014365 makes the rows start at 2015001;
    // after day 366, 2024366 moves on to 2025001; within a year, 2015010 is followed by 2015011.
    void candidatesFollowTheNewestPeriod_data() {
        QTest::addColumn<std::optional<int>>("newest");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("last"); // the list's last entry
        QTest::newRow("year end") << std::optional(2014365) << steps(2015001, 8) << 2016360;
        QTest::newRow("within a year") << std::optional(2015010) << steps(2015011, 8) << 2017005;
        QTest::newRow("this year") << std::optional(2026257) << steps(2026258, 8) << 2028252;
        QTest::newRow("an older year") << std::optional(2013201) << steps(2013202, 8) << 2015196;
        QTest::newRow("empty store: this year's first")
            << std::optional<int>() << steps(2026001, 8) << 2027360;
        QTest::newRow("rows cross the year")
            << std::optional(2014361) << (steps(2014362, 4) + steps(2015001, 4)) << 2016356;
        QTest::newRow("after day 366") << std::optional(2024366) << steps(2025001, 8) << 2026360;
    }
    void candidatesFollowTheNewestPeriod() {
        QFETCH(std::optional<int>, newest);
        QFETCH(QList<int>, rows);
        QFETCH(int, last);
        // With no newest period the rows start at 2026001, the year passed as the second argument;
        // every case expects 365 + 360 candidates whatever the newest period.
        const QList<int> candidates = insertCandidates(newest, 2026);
        QCOMPARE(candidates.size(), 365 + 360);
        // insertRowPeriods takes the leading periods of the candidate list; every case here
        // expects eight of them.
        QCOMPARE(insertRowPeriods(candidates), rows);
        QCOMPARE(candidates.last(), last);
    }

    // Given a single start period, insertRowPeriods returns eight periods by plain increments, so
    // 2014362 yields 2014362 to 2014369 even though those run past day 365.
    void aChosenStartStepsByOne() {
        // Plain steps: no turn of the year.
        QCOMPARE(insertRowPeriods(2014362), steps(2014362, 8));
    }

    // periodFromText accepts seven digits only; 2026000 and a 1999 year are refused, while
    // 2026999, whose sequence insertRows rejects, is still accepted so such a stored period can be
    // chosen.
    void periodsAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("period");
        QTest::newRow("period") << "2026258" << std::optional(2026258);
        QTest::newRow("six digits") << "202625" << std::optional<int>();
        QTest::newRow("sequence 000") << "2026000" << std::optional<int>();
        QTest::newRow("stored by mistake: can be picked") << "2026999" << std::optional(2026999);
        QTest::newRow("year 1999") << "1999001" << std::optional<int>();
        QTest::newRow("letters") << "2026a58" << std::optional<int>();
    }
    void periodsAsTyped() {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, period);
        QCOMPARE(periodFromText(text), period);
    }

    // An empty number skips its row and a short number is padded with leading zeros, so 7 is
    // stored as digits 0,0,0,0,7; two of the three rows are stored, and newestFirst lists 2014003
    // before 2014001.
    void insertTakesShortNumbersAsLeadingZeros() {
        StoreFixture f;
        const EntryResult result =
            insertGoingOn(f.store, {{2014001, "7"}, {2014002, ""}, {2014003, "12345"}});
        QVERIFY(result.changed);
        QCOMPARE(result.message, QStringLiteral("数据添加成功。您可以继续添加或按取消退出。"));
        QCOMPARE(f.store.newestFirst(),
                 (std::vector<Draw>{makeDraw(2014003, 12345), makeDraw(2014001, 7)}));
        QCOMPARE(f.store.newestFirst()[1].digits, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 7}));
    }

    // A page already saved changes nothing, and the message names every stored period. In a mixed
    // page the new row is added, the stored one keeps its old digits (22222, not 99999) and its
    // period is named on a second message line.
    void savingTwiceAddsNothingAndSaysSo() {
        StoreFixture f;
        const std::vector<EntryRow> page = {{2014001, "11111"}, {2014002, "22222"}};
        QVERIFY(insertGoingOn(f.store, page).changed);
        const EntryResult again = insertGoingOn(f.store, page);
        QVERIFY(!again.changed);
        QCOMPARE(again.message,
                 QStringLiteral("没有添加任何数据：第 2014001、2014002 期已经保存过，没有改动。"));
        QCOMPARE(f.store.newestFirst().size(), std::size_t(2));

        // New rows next to stored ones: added, and the stored ones named.
        const EntryResult mixed = insertGoingOn(f.store, {{2014002, "99999"}, {2014003, "3"}});
        QVERIFY(mixed.changed);
        QCOMPARE(mixed.message, QStringLiteral("数据添加成功。您可以继续添加或按取消退出。\n"
                                               "第 2014002 期已经保存过，没有改动。"));
        QCOMPARE(f.store.newestFirst()[1], makeDraw(2014002, 22222));
    }

    // The store holds 2026001 to 2026010 except 2026004. Only a gap after the newest period is
    // asked about: 2026004 lies behind it and goes in silently, while a typed 2026101 asks about
    // 2026011 to 2026100, which is 100 - 11 + 1 = 90 periods. An empty row also counts as missing,
    // so leaving 2026012 blank makes 2026013 ask about it.
    void aGapIsAskedAboutFirst_data() {
        QTest::addColumn<std::vector<EntryRow>>("rows");
        QTest::addColumn<QString>("asked"); // empty: nothing asked
        QTest::addColumn<int>("added");
        QTest::newRow("the next period") << std::vector<EntryRow>{{2026011, "1"}} << "" << 1;
        QTest::newRow("a page in order")
            << std::vector<EntryRow>{{2026011, "1"}, {2026012, "2"}, {2026013, ""}} << "" << 2;
        QTest::newRow("a stored period and the next")
            << std::vector<EntryRow>{{2026010, "1"}, {2026011, "2"}} << "" << 1;
        QTest::newRow("an older missing period")
            << std::vector<EntryRow>{{2026004, "1"}} << "" << 1;
        QTest::newRow("a mistyped period")
            << std::vector<EntryRow>{{2026101, "1"}}
            << "第 2026101 期之前还缺 2026011 至 2026100 共 90 期" << 1;
        QTest::newRow("an empty row between")
            << std::vector<EntryRow>{{2026011, "1"}, {2026012, ""}, {2026013, "3"}}
            << "第 2026013 期之前还缺 2026012 期" << 2;
    }
    void aGapIsAskedAboutFirst() {
        QFETCH(std::vector<EntryRow>, rows);
        QFETCH(QString, asked);
        QFETCH(int, added);
        // 2026001-2026010 without 2026004.
        std::vector<Draw> stored;
        for (int seq : {1, 2, 3, 5, 6, 7, 8, 9, 10})
            stored.push_back(makeDraw(2026000 + seq, seq));
        StoreFixture f(stored);
        const QStringList question = asked.isEmpty() ? QStringList() : QStringList{asked};
        // The declined run comes first on the same store so it can check that nothing was written;
        // the agreed run then starts from the unchanged stored draws, and the size check counts
        // only its own additions.
        if (!asked.isEmpty()) {
            // Declined: nothing said, nothing stored.
            GapAnswers declined{false, {}};
            const EntryResult result = insertRows(f.store, rows, declined.question());
            QCOMPARE(declined.asked, question);
            QVERIFY(!result.changed);
            QVERIFY(result.message.isEmpty());
            // Comparing to the reversed list checks both that nothing changed and that newestFirst
            // returns draws newest first.
            QCOMPARE(f.store.newestFirst(), std::vector<Draw>(stored.rbegin(), stored.rend()));
        }
        GapAnswers agreed;
        QVERIFY(insertRows(f.store, rows, agreed.question()).changed);
        QCOMPARE(agreed.asked, question);
        QCOMPARE(f.store.newestFirst().size(), stored.size() + std::size_t(added));
    }

    // 2026999 is stored through the fixture although insertRows refuses that sequence; removing it
    // must rewrite the database and leave the prior contents in a .bak file beside it.
    void aRemovedDrawIsGoneAndKeptInTheBackup() {
        StoreFixture f({makeDraw(2026010, 11111), makeDraw(2026999, 22222)});
        const EntryResult result = removeDraw(f.store, 2026999);
        QVERIFY(result.changed);
        QCOMPARE(result.message, QStringLiteral("第 2026999 期的开奖数据已删除。"));
        QCOMPARE(f.store.newestFirst(), std::vector<Draw>{makeDraw(2026010, 11111)});
        // The files: the store without it, its backup as it was before.
        DrawStore reread;
        // Reopening from the path confirms the removal reached the file, not only the in-memory
        // list.
        QVERIFY(reread.open(f.store.path(), nullptr));
        QCOMPARE(reread.newestFirst(), std::vector<Draw>{makeDraw(2026010, 11111)});
        reread.close();
        DrawStore backup;
        QVERIFY(backup.open(f.store.path() + ".bak", nullptr));
        QCOMPARE(backup.newestFirst(),
                 (std::vector<Draw>{makeDraw(2026999, 22222), makeDraw(2026010, 11111)}));
        // The next period follows the real newest draw again.
        QCOMPARE(insertRowPeriods(insertCandidates(f.store.newestPeriod())).first(), 2026011);
    }

    void removalsThatChangeNothing_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("message");
        QTest::newRow("period not stored") << 2026011 << "第 2026011 期没有保存，无法删除。";
        // Period 0 is the no-selection case and gets its own message rather than the not-stored
        // one.
        QTest::newRow("no period chosen") << 0 << "请选择要删除的期号。";
    }
    void removalsThatChangeNothing() {
        QFETCH(int, period);
        QFETCH(QString, message);
        StoreFixture f({makeDraw(2026010, 11111)});
        // The folder's bytes are taken before the call and compared after, so a refused removal
        // must not write the database or create a backup.
        const auto files = folderBytes(f.dir.path());
        const EntryResult result = removeDraw(f.store, period);
        QVERIFY(!result.changed);
        QCOMPARE(result.message, message);
        QCOMPARE(f.store.newestFirst(), std::vector<Draw>{makeDraw(2026010, 11111)});
        QCOMPARE(folderBytes(f.dir.path()), files);
    }

    // Each page is refused as a whole: one bad row, named by its 1-based row number, means nothing
    // is stored even when other rows are valid, as the isEmpty check confirms.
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
        const EntryResult result = insertGoingOn(f.store, rows);
        QVERIFY(!result.changed);
        QCOMPARE(result.message, message);
        QVERIFY(f.store.isEmpty());
    }

    // Correction rewrites only the chosen period's digits; the other draw and the order are kept,
    // and reopening the file shows the change was written.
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

    // A correction needs exactly five digits, unlike insertion, which pads shorter numbers; four
    // digits and letters get the same message.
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
        // Every refused correction leaves the single stored draw as it was.
        QCOMPARE(f.store.newestFirst(), std::vector<Draw>{makeDraw(2014001, 11111)});
    }
};

QTEST_GUILESS_MAIN(TestDrawEntry)
#include "tst_draw_entry.moc"
