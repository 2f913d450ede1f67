/*
 * Checks how a draw store keeps a backup beside itself and how that backup is restored. Each write
 * copies the store to the backup first, and fails with nothing changed when that copy can't be
 * made. restoreBackup swaps the backup in and keeps the replaced file under a kept name. It
 * refuses when the backup is missing or unusable, or when the store still opens and replacement
 * wasn't asked for. The helpers read the draw counts of the store, its backup and kept files,
 * build a store whose last draw is missing from its backup, and hold SQLite's write lock from a
 * second connection.
 */
#include "core/store/draw_store.h"
#include "core/store/store_backup.h"
#include "file_size_limit.h"
#include "store_fixture.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad::store;

namespace {

std::vector<Draw> drawsIn(const QString& path) {
    DrawStore store;
    // A file that fails to open reads as no draws, the same as an empty store.
    return store.open(path, nullptr) ? store.newestFirst() : std::vector<Draw>{};
}

// How many draws a file holds; nothing when it is missing or refused (and it is never made).
std::optional<std::size_t> drawCount(const QString& path) {
    // An empty file counts as missing too, so only a file with content is handed to DrawStore.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return std::nullopt;
    DrawStore store;
    return store.open(path, nullptr) ? std::optional(store.newestFirst().size()) : std::nullopt;
}

using Counts = std::vector<std::optional<std::size_t>>;

// The draw counts of the store, its backup and its first two kept files.
Counts countsBeside(const QString& path) {
    // The Counts lists below follow this order: store, backup, first kept file, second kept file.
    // An absent count marks a file that is missing or refused.
    return {drawCount(path), drawCount(backupPathOf(path)), drawCount(keptPathOf(path, 1)),
            drawCount(keptPathOf(path, 2))};
}

constexpr std::optional<std::size_t> none;

// A store of 2013001-2013031 whose backup holds 2013001-2013030: the last draw was entered
// by hand. It stays open for more writes.
struct StoreWithBackup {
    StoreWithBackup() {
        QVERIFY(makeStore(path, drawsOfYear(2013, 30)));
        QVERIFY(store.open(path).ok());
        // The insert goes through the open store, so its backup step copies the 30 draws before
        // 2013031 is added; this gives the 31/30 split the tests start from.
        QVERIFY(store.insert({makeDraw(2013031, 31)}, nullptr));
    }
    // dir is declared before path, and members initialise in declaration order, so the folder
    // exists when path is built from it.
    QTemporaryDir dir;
    const QString path = dir.filePath("draws.db");
    // The store stays open after construction; tests that need the file closed call close() first.
    DrawStore store;
};

// Another program's write transaction on the store: it may still be read, not written.
class WriteLockHolder {
  public:
    explicit WriteLockHolder(const QString& path) {
        // The named connection lets the destructor find it again by name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "write-lock-holder");
        db.setDatabaseName(path);
        // BEGIN IMMEDIATE takes SQLite's reserved lock at once, so while it is held other
        // connections can still read but cannot write.
        held_ = db.open() && QSqlQuery(db).exec("BEGIN IMMEDIATE");
    }
    ~WriteLockHolder() {
        {
            QSqlDatabase db = QSqlDatabase::database("write-lock-holder");
            QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
        QSqlDatabase::removeDatabase("write-lock-holder");
    }
    bool held() const { return held_; }

  private:
    bool held_ = false;
};

} // namespace

class TestStoreBackup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyWriteKeepsTheStoreBeforeIt() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Data/draws.db");
        const QString backup = dir.filePath("Data/draws.db.bak");
        QCOMPARE(backupPathOf(path), backup);
        DrawStore store;
        QVERIFY(store.open(path).ok());
        QVERIFY(!QFile::exists(backup)); // opening writes nothing to back up
        QVERIFY(store.insert({makeDraw(2013001, 11111)}, nullptr));
        // The first insert backs up the store as it stood, with no draws yet; the second backs up
        // the one-draw state.
        QVERIFY(drawsIn(backup).empty());
        QVERIFY(store.insert({makeDraw(2013002, 22222)}, nullptr));
        QCOMPARE(drawsIn(backup), (std::vector<Draw>{makeDraw(2013001, 11111)}));
        const QByteArray kept = fileBytes(backup);
        QVERIFY(store.insert({makeDraw(2013002, 22222)}, nullptr)); // nothing new: no write
        QCOMPARE(fileBytes(backup), kept);
        // Only the store and its backup are left, with no temporary files beside them.
        QCOMPARE(QDir(dir.filePath("Data")).entryList(QDir::Files),
                 (QStringList{"draws.db", "draws.db.bak"}));
    }

    void noBackupNoWrite() {
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        DrawStore store;
        QVERIFY(store.open(path).ok());
        QVERIFY(store.insert({makeDraw(2013001, 11111)}, nullptr));
        const auto before = folderBytes(dir.path());
        QString error;
        {
            // With the size limit of zero in force, the backup copy can't be written, so the
            // insert must fail. The block ends the limit before the files are compared.
            const FileSizeLimit diskFull(0);
            QVERIFY(!store.insert({makeDraw(2013002, 22222)}, &error));
        }
        QVERIFY2(error.startsWith("写入前无法备份开奖数据文件 " + path), qPrintable(error));
        QVERIFY(error.endsWith("开奖数据未被改动。"));
        // Equal folder bytes show that neither the store nor any backup or temporary file changed.
        QCOMPARE(folderBytes(dir.path()), before);
        QCOMPARE(store.newestFirst().size(), std::size_t(1));
    }

    void aDamagedStoreIsRestoredFromItsBackup() {
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        QVERIFY(makeStore(path, drawsOfYear(2013, 30)));
        // Writing the 2014 draws over the store backs up the 2013 store first, so the restore
        // later brings back 2013030 as the newest period.
        QVERIFY(makeStore(path, drawsOfYear(2014, 30))); // the backup holds 2013
        // Damaging the schema page makes the open refuse the file as Damaged, while the backup
        // stays readable.
        QVERIFY(damageSchemaPage(path));
        const QByteArray damaged = fileBytes(path);

        DrawStore store;
        const StoreOpening refused = store.open(path);
        QCOMPARE(refused.status, StoreStatus::Damaged);
        QVERIFY(refused.backupExists);
        QVERIFY(refused.canRestore());

        const RestoreResult restored = restoreBackup(path);
        QVERIFY2(restored.ok, qPrintable(restored.message));
        QVERIFY2(restored.message.startsWith(
                     QStringLiteral("已用备份 %1.bak 恢复开奖数据文件 %1。\n"
                                    "%1：共 30 期，最新第 2013030 期。\n"
                                    "%1.bak：未改动，共 30 期，最新第 2013030 期。\n"
                                    "%1.damaged：原来的开奖数据文件，无法读取（数据库检查未通过")
                         .arg(path)),
                 qPrintable(restored.message));
        QVERIFY(store.open(path).ok());
        QCOMPARE(store.newestFirst().size(), std::size_t(30));
        QCOMPARE(store.newestFirst().front().period, 2013030);
        // The damaged bytes are kept unchanged under the first kept name.
        QCOMPARE(fileBytes(keptPathOf(path)), damaged);
    }

    void aFailedWriteLeavesTheBackupAlone_data() {
        QTest::addColumn<bool>("locked");
        QTest::newRow("another program writes to the store") << true;
        QTest::newRow("a draw the table refuses") << false;
    }
    void aFailedWriteLeavesTheBackupAlone() {
        QFETCH(bool, locked);
        StoreWithBackup f;
        const QString& path = f.path;
        QCOMPARE(countsBeside(path), (Counts{31, 30, none, none}));
        const QByteArray backup = fileBytes(backupPathOf(path));
        Draw next = makeDraw(2013032, 32);
        QString error;
        if (locked) {
            // The lock lives only inside this block, so it is released before the later insert,
            // which must succeed.
            const WriteLockHolder other(path);
            QVERIFY(other.held());
            QVERIFY(!f.store.insert({next}, &error));
            QCOMPARE(error, lockedMessage(path));
        } else {
            // A digit of 12 makes the insert fail on the draw itself, and the error names its
            // period.
            next.digits[0] = 12;
            QVERIFY(!f.store.insert({next}, &error));
            QVERIFY2(error.contains("第 2013032 期"), qPrintable(error));
        }
        // In both cases the backup bytes equal those read before the attempt.
        QCOMPARE(fileBytes(backupPathOf(path)), backup);
        QCOMPARE(countsBeside(path), (Counts{31, 30, none, none}));
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files),
                 (QStringList{"draws.db", "draws.db.bak"}));
        // The next write that happens takes the backup along.
        QVERIFY(f.store.insert({makeDraw(2013032, 32)}, nullptr));
        QCOMPARE(countsBeside(path), (Counts{32, 31, none, none}));
    }

    void aTableWithAForeignColumnIsRefusedAndItsBackupKept() {
        StoreWithBackup f;
        f.store.close();
        const QString& path = f.path;
        QVERIFY(QFile::remove(path));
        // An extra NOT NULL column on the draw table is enough for the store to report the file as
        // Damaged and refuse the insert.
        QVERIFY(runSql(path, {"CREATE TABLE Lottery5 (ItemNo, WNo, QNo, BNo, SNo, GNo, Note TEXT "
                              "NOT NULL)",
                              "INSERT INTO Lottery5 VALUES (2013001, 1, 2, 3, 4, 5, 'x')"}));
        const QByteArray foreign = fileBytes(path);
        DrawStore store;
        const StoreOpening opening = store.open(path);
        QCOMPARE(opening.status, StoreStatus::Damaged);
        QVERIFY(opening.canRestore());
        QVERIFY(!store.insert({makeDraw(2013002, 2)}, nullptr));
        // The store counts as absent because it refuses to open, while the backup still holds 30
        // draws.
        QCOMPARE(countsBeside(path), (Counts{none, 30, none, none}));

        const RestoreResult restored = restoreBackup(path);
        QVERIFY2(restored.ok, qPrintable(restored.message));
        QCOMPARE(countsBeside(path), (Counts{30, 30, none, none}));
        QCOMPARE(fileBytes(keptPathOf(path)), foreign);
        QVERIFY2(restored.message.contains(keptPathOf(path) + "：原来的开奖数据文件，无法读取"),
                 qPrintable(restored.message));
    }

    void aStoreThatOpensIsReplacedOnlyWhenAsked() {
        StoreWithBackup f;
        f.store.close();
        const QString& path = f.path;
        const auto before = folderBytes(f.dir.path());

        // Without HealthyStore::Replace, a store that opens is left alone, and the message gives
        // both files' counts and newest periods.
        const RestoreResult kept = restoreBackup(path);
        QVERIFY(!kept.ok);
        QVERIFY(kept.storeOpens);
        QCOMPARE(kept.message,
                 QStringLiteral("没有恢复备份：开奖数据文件 %1 可以正常打开（共 31 期，最新第 "
                                "2013031 期），备份 %1.bak 共 30 期，最新第 2013030 期。")
                     .arg(path));
        QCOMPARE(folderBytes(f.dir.path()), before);

        const RestoreResult replaced = restoreBackup(path, HealthyStore::Replace);
        QVERIFY2(replaced.ok, qPrintable(replaced.message));
        // The replaced 31-draw store moves to the first kept name.
        QCOMPARE(countsBeside(path), (Counts{30, 30, 31, none}));
    }

    void everyRestoreKeepsTheFileItReplaces() {
        StoreWithBackup f; // a second draw entered by hand
        QVERIFY(f.store.insert({makeDraw(2013032, 32)}, nullptr));
        f.store.close();
        const QString& path = f.path;
        QCOMPARE(countsBeside(path), (Counts{32, 31, none, none}));

        const RestoreResult first = restoreBackup(path, HealthyStore::Replace);
        QVERIFY2(first.ok, qPrintable(first.message));
        QCOMPARE(countsBeside(path), (Counts{31, 31, 32, none}));
        const QByteArray newest = fileBytes(keptPathOf(path));

        // The first kept name is taken, so the replaced file goes to the second one, shown with a
        // .2 suffix in the message, and the first stays as it was.
        const RestoreResult second = restoreBackup(path, HealthyStore::Replace);
        QVERIFY2(second.ok, qPrintable(second.message));
        QCOMPARE(countsBeside(path), (Counts{31, 31, 32, 31}));
        QCOMPARE(fileBytes(keptPathOf(path)), newest); // the draw 2013032 is still there
        QCOMPARE(second.message,
                 QStringLiteral("已用备份 %1.bak 恢复开奖数据文件 %1。\n"
                                "%1：共 31 期，最新第 2013031 期。\n"
                                "%1.bak：未改动，共 31 期，最新第 2013031 期。\n"
                                "%1.damaged.2：原来的开奖数据文件，共 31 期，最新第 2013031 期。\n"
                                "较早保存的 %1.damaged 未被改动。")
                     .arg(path));
    }

    void aBadOrMissingBackupReplacesNothing_data() {
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no backup") << QByteArray() << "没有可用的备份文件";
        // 4096 bytes of junk make a backup that exists but cannot be used.
        QTest::newRow("junk backup") << QByteArray(4096, 'j') << "也不能使用";
    }
    void aBadOrMissingBackupReplacesNothing() {
        QFETCH(QByteArray, backup);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        // A one-byte store can't open, so only the backup decides whether the restore can go
        // ahead.
        QVERIFY(writeBytes(path, "x"));
        if (!backup.isEmpty())
            QVERIFY(writeBytes(backupPathOf(path), backup));
        const auto before = folderBytes(dir.path());
        const RestoreResult restored = restoreBackup(path);
        QVERIFY(!restored.ok);
        QVERIFY2(restored.message.startsWith("无法恢复备份：") && restored.message.contains(reason),
                 qPrintable(restored.message));
        QCOMPARE(folderBytes(dir.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestStoreBackup)
#include "tst_store_backup.moc"
