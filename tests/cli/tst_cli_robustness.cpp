/*
 * Feeds the tool damaged, junk, locked or malformed stores and non-regular input files. It checks
 * the exit code, that the message names the file, and that the bytes on disk stay the same.
 * storeWithBackup builds a data home by importing twice, so the store holds two draws and its
 * backup one. drawCount reads a store through its own SQLite connection, which lets the tests
 * compare draw counts across the store, the backup and the .damaged copies. Restore is checked
 * both without and with --force.
 */
#include "cli_runner.h"
#include "file_fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A data home whose store holds 2013001 and, after a second import, 2013002: its backup
// holds 2013001 alone.
QString storeWithBackup(const QTemporaryDir& home) {
    const QString in = home.filePath("in.txt");
    // in.txt is overwritten before each import, so each import reads one line. Any failed write or
    // import returns an empty path, which every caller checks.
    for (const char* line : {"2013001,1,2,3,4,5\n", "2013002,5,4,3,2,1\n"})
        if (!writeBytes(in, line) || runCli({"--home", home.path(), "import", in}).exitCode != 0)
            return QString();
    return home.filePath("Data/draws.db");
}

// The draws a store file holds, counted as another tool would; -1 when it is missing or
// holds no draw table.
int drawCount(const QString& path) {
    if (!QFile::exists(path))
        return -1;
    // The count stays -1 when the file will not open or has no Lottery5 table.
    int count = -1;
    {
        // The scoped block destroys db before removeDatabase runs. The named connection keeps it
        // apart from the default one.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "counter");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("SELECT COUNT(*) FROM Lottery5") && query.next())
                count = query.value(0).toInt();
        }
        db.close();
    }
    // This must come after the block, once no QSqlDatabase for "counter" is alive.
    QSqlDatabase::removeDatabase("counter");
    return count;
}

} // namespace

// Hostile stores and files end in a message that names the file, and change nothing.
class TestCliRobustness : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aDamagedStoreIsRefusedUntouchedAndRestored() {
        QTemporaryDir home;
        const QString store = storeWithBackup(home);
        QVERIFY(!store.isEmpty());
        QVERIFY(damageSchemaPage(store));
        // A snapshot taken after the damage, compared after the refusal and with the .damaged
        // copy.
        const QByteArray damaged = fileBytes(store);

        const CliRun refused = runCli({"--home", home.path(), "draws"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("开奖数据文件 " + store + " 已损坏：数据库检查未通过"),
                 qPrintable(refused.err));
        QVERIFY(refused.err.contains("运行 pentad-cli restore 恢复备份"));
        QCOMPARE(refused.out, QString());
        // The refused run must leave the damaged bytes untouched.
        QCOMPARE(fileBytes(store), damaged);

        const CliRun restored = runCli({"--home", home.path(), "restore"});
        QCOMPARE(restored.exitCode, 0);
        QVERIFY2(restored.out.contains("已用备份") && restored.out.contains("共 1 期"),
                 qPrintable(restored.out));
        QCOMPARE(runCli({"--home", home.path(), "draws"}).out,
                 QStringLiteral("period,d1,d2,d3,d4,d5\n2013001,1,2,3,4,5\n"));
        // Restore moves the damaged bytes to .damaged unchanged, and the store then lists only
        // 2013001 from the backup.
        QCOMPARE(fileBytes(store + ".damaged"), damaged);
    }

    void aStoreThatOpensIsRestoredOnlyWithForce() {
        QTemporaryDir home;
        const QString store = storeWithBackup(home);
        QVERIFY(!store.isEmpty());
        const auto counts = [&store] {
            return QList<int>{drawCount(store), drawCount(store + ".bak"),
                              drawCount(store + ".damaged"), drawCount(store + ".damaged.2")};
        };
        // Store 2, backup 1, and neither .damaged file exists yet.
        QCOMPARE(counts(), (QList<int>{2, 1, -1, -1}));
        const auto before = folderBytes(home.filePath("Data"));

        const CliRun refused = runCli({"--home", home.path(), "restore"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(store + " 可以正常打开（共 2 期，最新第 2013002 期）") &&
                     refused.err.contains("pentad-cli restore --force"),
                 qPrintable(refused.err));
        // Restore without --force on a store that opens must leave every file under Data
        // unchanged.
        QCOMPARE(folderBytes(home.filePath("Data")), before);

        const CliRun first = runCli({"--home", home.path(), "restore", "--force"});
        QCOMPARE(first.exitCode, 0);
        // The first forced restore copies the backup in (1 draw) and moves the old store, with its
        // 2 draws, to .damaged.
        QCOMPARE(counts(), (QList<int>{1, 1, 2, -1}));
        const CliRun second = runCli({"--home", home.path(), "restore", "--force"});
        QCOMPARE(second.exitCode, 0);
        // .damaged is taken, so the second forced restore moves the current store (1 draw) to
        // .damaged.2 and leaves .damaged as it was.
        QCOMPARE(counts(), (QList<int>{1, 1, 2, 1}));
        QVERIFY2(second.out.contains(store + ".damaged.2：原来的开奖数据文件，共 1 期") &&
                     second.out.contains("较早保存的 " + store + ".damaged 未被改动"),
                 qPrintable(second.out));

        // An unknown option gives exit code 2.
        QCOMPARE(runCli({"--home", home.path(), "restore", "--now"}).exitCode, 2);
    }

    void aOneByteJunkStoreIsRefusedUntouched() {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath("Data")));
        const QString store = home.filePath("Data/draws.db");
        QVERIFY(writeBytes(store, "x"));
        const CliRun refused = runCli({"--home", home.path(), "draws"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(store + " 已损坏"), qPrintable(refused.err));
        QCOMPARE(fileBytes(store), QByteArray("x"));
        const CliRun noBackup = runCli({"--home", home.path(), "restore"});
        QCOMPARE(noBackup.exitCode, 1);
        QVERIFY(noBackup.err.startsWith("无法恢复备份：没有可用的备份文件"));
        // The refused restore must not create any file next to the store.
        QCOMPARE(QDir(home.filePath("Data")).entryList(QDir::Files), QStringList{"draws.db"});
        QCOMPARE(fileBytes(store), QByteArray("x"));
    }

    void aStoreWithATextPeriodIsRefused() {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath("Data")));
        const QString store = home.filePath("Data/draws.db");
        // A period stored as the text '2013-001' in a Lottery5 table, which the tool must refuse
        // while reading.
        QVERIFY(runSql(store, {"CREATE TABLE Lottery5 (ItemNo, WNo, QNo, BNo, SNo, GNo)",
                               "INSERT INTO Lottery5 VALUES ('2013-001', 1, 2, 3, 4, 5)"}));
        const QByteArray before = fileBytes(store);
        const CliRun refused = runCli({"--home", home.path(), "draws"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("不合规的记录：期号 2013-001，号码 1,2,3,4,5"),
                 qPrintable(refused.err));
        QCOMPARE(fileBytes(store), before);
    }

    void aLockedStoreIsCalledLocked() {
        QTemporaryDir home;
        const QString store = storeWithBackup(home);
        QVERIFY(!store.isEmpty());
        const QByteArray before = fileBytes(store);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lock-holder");
            db.setDatabaseName(store);
            QVERIFY(db.open());
            // The exclusive transaction stays held while the tool runs; leaving the block closes
            // the connection.
            QVERIFY(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
            const CliRun locked = runCli({"--home", home.path(), "draws"});
            QCOMPARE(locked.exitCode, 1);
            QCOMPARE(locked.err,
                     QStringLiteral("开奖数据文件正被其他程序使用：%1，请稍后重试。\n").arg(store));
        }
        // Called once db has gone out of scope.
        QSqlDatabase::removeDatabase("lock-holder");
        QCOMPARE(fileBytes(store), before);
    }

    void devicePathsAreRefused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("draw file") << QStringList{"import", "/dev/zero"};
        QTest::newRow("filter file") << QStringList{"filter", "--filter", "/dev/zero"};
    }
    void devicePathsAreRefused() {
        QFETCH(QStringList, args);
        QTemporaryDir home;
        const CliRun refused = runCli(QStringList{"--home", home.path()} + args);
        QCOMPARE(refused.exitCode, 1);
        // stderr must equal this message exactly.
        QCOMPARE(refused.err, QStringLiteral("无法读取文件 /dev/zero：这不是普通文件。\n"));
    }

    void aTableFileThatCannotBeWrittenIsNamed() {
        QTemporaryDir home;
        QVERIFY(!storeWithBackup(home).isEmpty());
        const QString csv = home.filePath("in.txt/out.csv"); // its folder is a file
        const CliRun failed = runCli({"--home", home.path(), "report", "basic", "--view", "61",
                                      "--from", "2013001", "--to", "2013002", "--csv", csv});
        QCOMPARE(failed.exitCode, 1);
        // The message must name the CSV path and say that its folder could not be created.
        QVERIFY2(failed.err.startsWith("无法保存文件 " + csv + "：无法创建文件夹"),
                 qPrintable(failed.err));
    }
};

QTEST_GUILESS_MAIN(TestCliRobustness)
#include "tst_cli_robustness.moc"
