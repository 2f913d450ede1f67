/*
 * Exercises DrawStore against real SQLite files in temporary folders. It checks that a store is
 * created on first open and keeps its draws after closing, and that damaged, foreign, locked or
 * odd-row files are refused. Each refusal must leave every byte of the folder as it was, which the
 * tests prove by comparing folderBytes snapshots taken before and after. It also covers the
 * wording and classification of SQL errors, all-or-nothing inserts, and the range and look-back
 * queries. The files are built through the store_fixture helpers (makeStore, runSql, writeBytes,
 * damageSchemaPage).
 */
#include "core/store/draw_store.h"
#include "core/store/sql_failure.h"
#include "file_size_limit.h"
#include "store_fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad::store;

// Lets SqlFailure be a QTest data column, as sqlFailuresAreToldInChinese_data needs.
Q_DECLARE_METATYPE(pentad::store::SqlFailure)

namespace {

// A table as another tool might have made it: our columns, none of our constraints.
const QString kLooseTable = "CREATE TABLE Lottery5 (ItemNo, WNo, QNo, BNo, SNo, GNo)";

// Reduces draws to their periods in the same order, so ordering and membership can be compared
// without comparing whole Draw values.
std::vector<int> periods(const std::vector<Draw>& draws) {
    std::vector<int> result;
    for (const Draw& d : draws)
        result.push_back(d.period);
    return result;
}

} // namespace

class TestDrawStore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The path lies under a Data folder that QTemporaryDir never made, so a successful open has to
    // create it. The first store lives in its own block and is destroyed before the second opens,
    // so the draws must have reached the file.
    void createsOnFirstStartAndKeepsDraws() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Data/draws.db");
        {
            DrawStore store;
            QString error;
            QVERIFY2(store.open(path, &error), qPrintable(error));
            QVERIFY(store.isEmpty());
            QVERIFY(!store.newestPeriod());
            // The draws are given newest first, yet newestFirst below orders by period, so the
            // read order does not depend on the insert order. Number 7 reads back as 7, with no
            // padding digits.
            QVERIFY(store.insert({makeDraw(2013002, 12299), makeDraw(2013001, 7)}, &error));
        }
        DrawStore store;
        QVERIFY(store.open(path, nullptr));
        QCOMPARE(store.newestFirst().size(), std::size_t(2));
        QCOMPARE(store.newestFirst()[0], makeDraw(2013002, 12299));
        QCOMPARE(store.newestFirst()[1].number(), 7);
        QCOMPARE(*store.newestPeriod(), 2013002);
    }

    // Each row builds its file in one of three ways: raw bytes, SQL statements, or, when both are
    // empty, a real 50-draw store whose schema page is then damaged. finding is a fragment the
    // message must contain; the empty finding of the text-file row checks only the path and the
    // untouched-file note.
    void refusesDamagedStoresUntouched_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("finding");
        QTest::newRow("schema page damaged") << QByteArray() << QStringList() << "数据库检查未通过";
        QTest::newRow("one junk byte") << QByteArray("x") << QStringList() << "没有开奖数据表";
        QTest::newRow("text file")
            << QByteArray("this is not a database\r\n") << QStringList() << "";
        QTest::newRow("random bytes")
            << QByteArray(4096, '\x5a') << QStringList() << "这不是数据库文件";
        QTest::newRow("database of another program")
            << QByteArray() << QStringList{"CREATE TABLE Other (x)"} << "没有开奖数据表 Lottery5";
        QTest::newRow("table without our columns")
            << QByteArray() << QStringList{"CREATE TABLE Lottery5 (ItemNo INTEGER)"}
            << "缺少列 WNo";
        QTest::newRow("table with a column of another program")
            << QByteArray()
            << QStringList{"CREATE TABLE Lottery5 (ItemNo, WNo, QNo, BNo, SNo, GNo, Note TEXT NOT "
                           "NULL)",
                           "INSERT INTO Lottery5 VALUES (2013001, 1, 2, 3, 4, 5, 'x')"}
            << "开奖数据表有不属于它的列 Note";
    }
    // Every kind of damage must give the Damaged status, no restore offer, no open connection and
    // an unchanged folder. Writing through the refused store must fail too.
    void refusesDamagedStoresUntouched() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, statements);
        QFETCH(QString, finding);
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        // Branches in the same order as the _data rows: bytes first, then statements, otherwise
        // the damaged real store.
        if (!content.isEmpty())
            QVERIFY(writeBytes(path, content));
        else if (!statements.isEmpty())
            QVERIFY(runSql(path, statements));
        else
            QVERIFY(makeStore(path, drawsOfYear(2013, 50)) && damageSchemaPage(path));
        // Removes any backup before the snapshot, so the later comparison would catch a backup
        // written by open itself.
        QFile::remove(dir.filePath("draws.db.bak"));
        const auto before = folderBytes(dir.path());

        DrawStore store;
        const StoreOpening opening = store.open(path);
        QCOMPARE(opening.status, StoreStatus::Damaged);
        QVERIFY(!opening.canRestore());
        QVERIFY(!store.isOpen());
        QVERIFY2(opening.message.contains(path) && opening.message.contains(finding),
                 qPrintable(opening.message));
        QVERIFY(opening.message.contains("文件未被改动"));
        // An insert on a store that never opened must fail rather than create anything.
        QVERIFY(!store.insert({makeDraw(2013001, 1)}, nullptr));
        store.close();
        QCOMPARE(folderBytes(dir.path()), before);
        QString error;
        // The bool overload of open must put the same message in its error string as the
        // StoreOpening form.
        QVERIFY(!store.open(path, &error)); // the bool form says the same
        QCOMPARE(error, opening.message);
    }

    // Each row is added after a valid row for 2013002. named is the part of the message that must
    // identify the bad row, showing its period and its digits as stored, with a NULL digit written
    // out in words. The period-twice row repeats 2013002, which the loose table accepts because it
    // has no unique constraint.
    void refusesOddRowsNamingTheFirst_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("named");
        QTest::newRow("text period") << "('abc', 1, 2, 3, 4, 5)"
                                     << "期号 abc，号码 1,2,3,4,5";
        QTest::newRow("ten-digit period") << "(9999999999, 1, 2, 3, 4, 5)"
                                          << "期号 9999999999";
        QTest::newRow("digit 12") << "(2013001, 1, 12, 3, 4, 5)"
                                  << "号码 1,12,3,4,5";
        QTest::newRow("missing digit") << "(2013001, 1, NULL, 3, 4, 5)"
                                       << "号码 1,空,3,4,5";
        QTest::newRow("real digit") << "(2013001, 1, 2.5, 3, 4, 5)"
                                    << "号码 1,2.5,3,4,5";
        QTest::newRow("period twice") << "(2013002, 0, 0, 0, 0, 0)"
                                      << "第 2013002 期出现不止一次";
    }
    // The valid row comes first, so the message has to name the later offending row, not merely
    // report that some row failed. The file bytes must be identical afterwards.
    void refusesOddRowsNamingTheFirst() {
        QFETCH(QString, row);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        QVERIFY(runSql(path, {kLooseTable, "INSERT INTO Lottery5 VALUES (2013002, 9, 9, 9, 9, 9)",
                              "INSERT INTO Lottery5 VALUES " + row}));
        const QByteArray before = fileBytes(path);
        DrawStore store;
        const StoreOpening opening = store.open(path);
        QCOMPARE(opening.status, StoreStatus::OddRow);
        QVERIFY2(opening.message.contains(path) && opening.message.contains(named),
                 qPrintable(opening.message));
        QVERIFY(!store.isOpen());
        QCOMPARE(fileBytes(path), before);
    }

    // Opening checks the rows, not the constraints: a table without constraints whose rows keep
    // the rules opens. The digits 1, 2, 3, 4, 5 read back as the number 12345.
    void aLooseTableWithGoodRowsOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        QVERIFY(
            runSql(path, {kLooseTable, "INSERT INTO Lottery5 VALUES (2013001, 1, 2, 3, 4, 5)"}));
        DrawStore store;
        const StoreOpening opening = store.open(path);
        QVERIFY2(opening.ok(), qPrintable(opening.message));
        QCOMPARE(store.newestFirst(), (std::vector<Draw>{makeDraw(2013001, 12345)}));
    }

    // The writer opens before the lock is taken and stays open, so both a fresh open and a write
    // through an open store must report the exact same Locked message. Taking and rolling back the
    // exclusive transaction must change no file.
    void aLockedStoreIsCalledLockedAndLeftAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        QVERIFY(makeStore(path, drawsOfYear(2013, 5)));
        DrawStore writer;
        QVERIFY(writer.open(path, nullptr));
        const auto before = folderBytes(dir.path());
        const QString locked =
            QStringLiteral("开奖数据文件正被其他程序使用：%1，请稍后重试。").arg(path);
        {
            // Uses a named connection so the lock holder is separate from the stores' own
            // connections.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "lock-holder");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            // BEGIN EXCLUSIVE holds the SQLite lock until the ROLLBACK below, so every access by a
            // DrawStore in between meets a busy database.
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));

            DrawStore store;
            const StoreOpening opening = store.open(path);
            QCOMPARE(opening.status, StoreStatus::Locked);
            QCOMPARE(opening.message, locked);
            QString error;
            QVERIFY(!writer.insert({makeDraw(2013006, 66666)}, &error));
            QCOMPARE(error, locked);
            QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
            other.close();
        }
        // Runs after the block has destroyed `other`, since Qt warns when a connection is removed
        // while a QSqlDatabase handle to it is still alive.
        QSqlDatabase::removeDatabase("lock-holder");
        QCOMPARE(folderBytes(dir.path()), before);
    }

    // Covers both starting states of creation: no file at all, and a zero-length file left behind
    // earlier.
    void aFailedCreationLeavesNoFile_data() {
        QTest::addColumn<bool>("emptyFileBefore");
        QTest::newRow("missing file") << false;
        QTest::newRow("zero-length file") << true;
    }
    // The FileSizeLimit of 0 applies only inside the block, so the first open cannot write and
    // must fail as Unavailable. A missing file must stay missing and a zero-length file must stay
    // present, since the folder snapshot must match. Once the limit is gone, the same path opens
    // normally.
    void aFailedCreationLeavesNoFile() {
        QFETCH(bool, emptyFileBefore);
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        if (emptyFileBefore)
            QVERIFY(writeBytes(path, QByteArray()));
        const auto before = folderBytes(dir.path());
        StoreOpening opening;
        {
            const FileSizeLimit diskFull(0);
            DrawStore store;
            opening = store.open(path);
        }
        QCOMPARE(opening.status, StoreStatus::Unavailable);
        QVERIFY2(opening.message.startsWith("无法打开开奖数据文件 " + path + "：无法创建"),
                 qPrintable(opening.message));
        QCOMPARE(folderBytes(dir.path()), before);
        DrawStore store;
        QVERIFY(store.open(path).ok()); // with room again it is created as usual
    }

    // The code column is the native SQLite result code as a string. The driver and database texts
    // are the same in every row, so only the code can pick the reason. 778 has extended bits above
    // its low byte, whose value 10 is SQLite's I/O error code, so the row shows that an extended
    // code gets its primary code's reason. Only busy classifies as Locked and only not-a-database
    // as Damaged; full and I/O errors are Other.
    void sqlFailuresAreToldInChinese_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<SqlFailure>("kind");
        QTest::newRow("full") << "13"
                              << "磁盘已满（database or disk is full Unable to commit transaction）"
                              << SqlFailure::Other;
        QTest::newRow("busy")
            << "5"
            << "文件正被其他程序使用（database or disk is full Unable to commit transaction）"
            << SqlFailure::Locked;
        QTest::newRow("extended ioerr")
            << "778"
            << "读写文件时出错（database or disk is full Unable to commit transaction）"
            << SqlFailure::Other;
        QTest::newRow("not a database")
            << "26"
            << "这不是数据库文件（database or disk is full Unable to commit transaction）"
            << SqlFailure::Damaged;
    }
    void sqlFailuresAreToldInChinese() {
        QFETCH(QString, code);
        QFETCH(QString, reason);
        QFETCH(SqlFailure, kind);
        // QSqlError takes the driver text first and the database text second, and the expected
        // reason appends them in the other order. For example, it becomes the fixed phrase
        // followed by "(database or disk is full Unable to commit transaction)".
        const QSqlError error("Unable to commit transaction", "database or disk is full",
                              QSqlError::TransactionError, code);
        QCOMPARE(sqlReason(error), reason);
        QCOMPARE(classify(error), kind);
    }

    // One bad draw in a batch must roll back the whole batch, including the valid 2013002. reload
    // re-reads the file, so the check sees what was stored, not a cache.
    void insertIsAllOrNothing() {
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        QVERIFY(store.insert({makeDraw(2013001, 11111)}, nullptr));
        Draw bad = makeDraw(2013003, 0);
        // 12 is outside 0..9, so the insert only reaches the database's CHECK and fails there.
        bad.digits[2] = 12; // refused by the table's check
        QString error;
        QVERIFY(!store.insert({makeDraw(2013002, 22222), bad}, &error));
        QVERIFY2(error.contains(store.path()) && error.contains("第 2013003 期"),
                 qPrintable(error));
        QVERIFY(store.reload());
        QCOMPARE(periods(store.newestFirst()), (std::vector<int>{2013001}));
        // Periods already stored are left alone.
        QVERIFY(store.insert({makeDraw(2013001, 99999), makeDraw(2013002, 22222)}, nullptr));
        QCOMPARE(store.newestFirst().back().number(), 11111);
        QCOMPARE(store.newestFirst().size(), std::size_t(2));
    }

    // drawsOfYear(2012, 5) gives 2012001..2012005, so the store holds ten draws across a year
    // boundary.
    void rangesAndLookBack() {
        QTemporaryDir dir;
        DrawStore store;
        QVERIFY(store.open(dir.filePath("draws.db"), nullptr));
        auto draws = drawsOfYear(2012, 5);
        const auto y2013 = drawsOfYear(2013, 5);
        draws.insert(draws.end(), y2013.begin(), y2013.end());
        QVERIFY(store.insert(draws, nullptr));

        // range includes both ends and follows the year change: from 2012004 to 2013002 gives four
        // periods in either order.
        QCOMPARE(periods(store.range(2012004, 2013002, Order::NewestFirst)),
                 (std::vector<int>{2013002, 2013001, 2012005, 2012004}));
        QCOMPARE(periods(store.range(2012004, 2013002, Order::OldestFirst)),
                 (std::vector<int>{2012004, 2012005, 2013001, 2013002}));
        QCOMPARE(periods(store.range(2013005, 2013005, Order::NewestFirst)),
                 (std::vector<int>{2013005}));
        // A lower bound above the upper bound gives an empty range rather than a swapped one.
        QVERIFY(store.range(2013003, 2013002, Order::NewestFirst).empty());
        QCOMPARE(store.range(1000000, 9999999, Order::NewestFirst).size(), std::size_t(10));

        // newest(n) takes the first n of newest-first order and caps at the store size, so 50
        // gives 10.
        QCOMPARE(store.newest(3).size(), std::size_t(3));
        QCOMPARE(store.newest(3).front().period, 2013005);
        QCOMPARE(store.newest(50).size(), std::size_t(10));

        // Indexes count in newest-first order: 2013005..2013001 take 0..4, so 2012005 is at 5. An
        // absent period gives an empty optional.
        QCOMPARE(*store.indexOf(2012005), std::size_t(5));
        QVERIFY(!store.indexOf(2012006));
        // olderThan returns up to n draws strictly before the period, newest first: before 2013001
        // come 2012005, 2012004 and 2012003. It is empty before the oldest stored period and
        // before a period older than all of them.
        const auto older = store.olderThan(2013001, 3);
        QCOMPARE(older.size(), std::size_t(3));
        QCOMPARE(older[0].period, 2012005);
        QCOMPARE(older[2].period, 2012003);
        QVERIFY(store.olderThan(2012001, 5).empty());
        QVERIFY(store.olderThan(2011001, 5).empty());
    }
};

QTEST_GUILESS_MAIN(TestDrawStore)
#include "tst_draw_store.moc"
