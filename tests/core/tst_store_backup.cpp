#include "core/store/draw_store.h"
#include "core/store/store_backup.h"
#include "file_size_limit.h"
#include "store_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pentad::store;

namespace {

std::vector<Draw> drawsIn(const QString& path) {
    DrawStore store;
    return store.open(path, nullptr) ? store.newestFirst() : std::vector<Draw>{};
}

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
        QVERIFY(drawsIn(backup).empty());
        QVERIFY(store.insert({makeDraw(2013002, 22222)}, nullptr));
        QCOMPARE(drawsIn(backup), (std::vector<Draw>{makeDraw(2013001, 11111)}));
        const QByteArray kept = fileBytes(backup);
        QVERIFY(store.insert({makeDraw(2013002, 22222)}, nullptr)); // nothing new: no write
        QCOMPARE(fileBytes(backup), kept);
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
            const FileSizeLimit diskFull(0);
            QVERIFY(!store.insert({makeDraw(2013002, 22222)}, &error));
        }
        QVERIFY2(error.startsWith("写入前无法备份开奖数据文件 " + path), qPrintable(error));
        QVERIFY(error.endsWith("开奖数据未被改动。"));
        QCOMPARE(folderBytes(dir.path()), before);
        QCOMPARE(store.newestFirst().size(), std::size_t(1));
    }

    void aDamagedStoreIsRestoredFromItsBackup() {
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
        QVERIFY(makeStore(path, drawsOfYear(2013, 30)));
        QVERIFY(makeStore(path, drawsOfYear(2014, 30))); // the backup holds 2013
        QVERIFY(damageSchemaPage(path));
        const QByteArray damaged = fileBytes(path);

        DrawStore store;
        const StoreOpening refused = store.open(path);
        QCOMPARE(refused.status, StoreStatus::Damaged);
        QVERIFY(refused.backupExists);
        QVERIFY(refused.canRestore());

        const RestoreResult restored = restoreBackup(path);
        QVERIFY2(restored.ok, qPrintable(restored.message));
        QCOMPARE(
            restored.message,
            QStringLiteral("已用备份 %1.bak 恢复开奖数据文件 %1。原来的文件保存为 %1.damaged。")
                .arg(path));
        QVERIFY(store.open(path).ok());
        QCOMPARE(store.newestFirst().size(), std::size_t(30));
        QCOMPARE(store.newestFirst().front().period, 2013030);
        QCOMPARE(fileBytes(keptPathOf(path)), damaged);
    }

    void aBadOrMissingBackupReplacesNothing_data() {
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no backup") << QByteArray() << "没有可用的备份文件";
        QTest::newRow("junk backup") << QByteArray(4096, 'j') << "也不能使用";
    }
    void aBadOrMissingBackupReplacesNothing() {
        QFETCH(QByteArray, backup);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("draws.db");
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
