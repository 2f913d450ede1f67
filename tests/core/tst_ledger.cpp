/*
 * Checks the betting ledger from recording to settlement. recordBets validates a request against
 * the stored draws and writes it, with its scheme, into an SQLite file. settlementOf and
 * settleLedger price records once their draw is known. LedgerStore refuses damaged or foreign
 * files and keeps a backup before each write. Slots that touch disk each use their own path under
 * one temporary directory owned by the test object. Many of them compare file bytes before and
 * after a call, which shows that a refused or needless write leaves the disk untouched. Stakes are
 * 2 per bet per multiple.
 */
#include "core/filter/filter_file.h"
#include "core/ledger/ledger_entry.h"
#include "core/ledger/ledger_store.h"
#include "core/ledger/settlement.h"
#include "core/store/store_backup.h"
#include "file_fixture.h"
#include "file_size_limit.h"
#include "ledger_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::ledger;

namespace {

// A fixed clock, so the stored recordedAt can be compared exactly.
const QDateTime kNow(QDate(2024, 1, 2), QTime(20, 30));

// 万千百 0: the hundred numbers 00000-00099.
filter::FilterState hundredScheme() {
    // With 万, 千 and 百 fixed at 0 and 十 and 个 free, the scheme covers 10 × 10 = 100 numbers.
    return schemeOfLines(
        {"title", "txtSW:0", "txtSQ:0", "txtSB:0", "txtSS:0123456789", "txtSG:0123456789"});
}

// Defaults to multiple 1 and an ordinary, non-补录 record under the scheme name 百码.
RecordRequest request(int period, std::vector<int> bets, int multiple = 1, bool late = false) {
    RecordRequest r;
    r.period = period;
    r.schemeName = QStringLiteral("百码");
    r.scheme = hundredScheme();
    r.bets = std::move(bets);
    r.multiple = multiple;
    r.late = late;
    return r;
}

int userVersionOf(const QString& path) {
    int version = -1;
    {
        // The inner scope destroys the handle and the query before removeDatabase, which needs the
        // connection to be unused. The name "version" keeps this connection apart from any other.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("PRAGMA user_version") && query.next())
                version = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("version");
    return version;
}

std::vector<LedgerRecord> recordsIn(const QString& path) {
    LedgerStore ledger;
    // A fresh store per call reads what is on disk, and a file that cannot be opened gives no
    // records.
    return ledger.open(path).ok() ? ledger.records() : std::vector<LedgerRecord>{};
}

} // namespace

class TestLedger : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private Q_SLOTS:
    void aRecordIsKeptWithItsScheme() {
        // The folders on this nested path do not exist yet, so open has to create them.
        const QString path = dir_.filePath("record/Data/ledger.db");
        LedgerStore ledger;
        QVERIFY(ledger.open(path).ok());
        const auto draws = drawsOf2024({12345});
        const RecordOutcome outcome =
            recordBets(ledger, request(2024002, {11, 11, 99}, 2), draws, 100000, kNow);
        QVERIFY2(outcome.id, qPrintable(outcome.message));
        QCOMPARE(outcome.message,
                 QStringLiteral("已记入投注记录：第 2024002 期，方案“百码”，3 注 × "
                                "2 倍，投注金额 12 元。"));
        ledger.close();

        const auto records = recordsIn(path);
        QCOMPARE(records.size(), std::size_t(1));
        const LedgerRecord& r = records.front();
        QCOMPARE(r.id, *outcome.id);
        QCOMPARE(r.period, 2024002);
        QCOMPARE(r.schemeName, QStringLiteral("百码"));
        QCOMPARE(r.bets, (std::vector<int>{11, 11, 99}));
        QCOMPARE(r.multiple, 2);
        QVERIFY(!r.late);
        QCOMPARE(r.recordedAt, kNow);
        // historyNewest is the newest draw stored at recording time, 2024001 here.
        QCOMPARE(r.historyNewest, std::optional(2024001));
        QVERIFY(!r.drawn());
        QCOMPARE(r.stake(), 12LL);
        const auto scheme = schemeOf(r);
        QVERIFY(scheme);
        // The scheme round-trips: written back out as filter file lines, it equals the original.
        QCOMPARE(filter::filterFileLines(*scheme), filter::filterFileLines(hundredScheme()));
        // The schema carries its version from the start.
        QCOMPARE(userVersionOf(path), 1);
    }

    void settlement_data() {
        QTest::addColumn<std::vector<int>>("bets");
        QTest::addColumn<int>("multiple");
        QTest::addColumn<std::optional<int>>("drawn");
        QTest::addColumn<int>("prize");
        QTest::addColumn<int>("wins");
        QTest::addColumn<long long>("winningBets");
        QTest::addColumn<long long>("prizeWon");
        QTest::addColumn<long long>("net");
        // 12345 is listed twice, so it wins twice. At multiple 3 that gives 6 winning bets and
        // 600000, against a stake of 3 × 3 × 2 = 18.
        QTest::newRow("a bet listed twice, multiple 3")
            << std::vector<int>{12345, 12345, 11111} << 3 << std::optional(12345) << 100000 << 2
            << 6LL << 600000LL << 600000LL - 18;
        QTest::newRow("a miss") << std::vector<int>{12345, 11111} << 1 << std::optional(54321)
                                << 100000 << 0 << 0LL << 0LL << -4LL;
        // The prize per win comes from the argument: 5 × 80000 = 400000, against a stake of 10.
        QTest::newRow("the prize of the settings")
            << std::vector<int>{7} << 5 << std::optional(7) << 80000 << 1 << 5LL << 400000LL
            << 400000LL - 10;
        // An undrawn record wins nothing, but its net still subtracts the stake.
        QTest::newRow("not drawn yet") << std::vector<int>{7} << 5 << std::optional<int>() << 80000
                                       << 0 << 0LL << 0LL << -10LL;
    }

    void settlement() {
        QFETCH(std::vector<int>, bets);
        QFETCH(int, multiple);
        QFETCH(std::optional<int>, drawn);
        QFETCH(int, prize);
        LedgerRecord r;
        r.bets = bets;
        r.multiple = multiple;
        r.settlement = settlementOf(r, drawn, prize);
        QCOMPARE(r.drawn(), drawn.has_value());
        // QTEST compares each value with the column of the same name in the current data row.
        QTEST(r.settlement.wins, "wins");
        QTEST(r.winningBets(), "winningBets");
        QTEST(r.settlement.prize, "prizeWon");
        QTEST(r.net(), "net");
    }

    // A record settles when its draw comes in, again when the draw is corrected, and is
    // pending again when the draw is gone; a settling that changes nothing writes nothing.
    void settleCorrectAndSettleAgain() {
        const QString path = dir_.filePath("settle/ledger.db");
        LedgerStore ledger;
        QVERIFY(ledger.open(path).ok());
        auto draws = drawsOf2024({12345});
        // 2024002 holds bets 42, 42 and 7 at multiple 3. 2024003 stays undrawn throughout.
        QVERIFY(recordBets(ledger, request(2024002, {42, 42, 7}, 3), draws, 100000, kNow).id);
        QVERIFY(recordBets(ledger, request(2024003, {1}), draws, 100000, kNow).id);

        // Adding 00042 as 2024002 settles one record and leaves the other pending.
        draws = drawsOf2024({12345, 42});
        QString error;
        auto report = settleLedger(ledger, draws, 100000, &error);
        QVERIFY2(report, qPrintable(error));
        QCOMPARE(report->changed, 1);
        QCOMPARE(report->drawn, 1);
        QCOMPARE(report->pending, 1);
        QCOMPARE(settleReportText(*report),
                 QStringLiteral("投注记录：结算 1 条（已开奖 1 条，待开奖 1 条）。"));
        LedgerRecord settled = recordsIn(path).front();
        // A Settlement holds the drawn number, the wins and the prize. 42, listed twice, wins 2 ×
        // 3 × 100000.
        QCOMPARE(settled.settlement, (Settlement{42, 2, 600000}));
        QCOMPARE(settled.net(), 600000LL - 18);

        // Settling again with the same draws must change nothing and leave the file byte for byte
        // as it was.
        const QByteArray unchanged = fileBytes(path);
        report = settleLedger(ledger, draws, 100000, &error);
        QCOMPARE(report->changed, 0);
        QCOMPARE(settleReportText(*report), QString());
        QCOMPARE(fileBytes(path), unchanged);

        // A corrected draw resettles the record: 00007 is listed once, giving 1 × 3 × 100000.
        draws = drawsOf2024({12345, 7}); // 2024002 corrected to 00007
        QCOMPARE(settleLedger(ledger, draws, 100000, &error)->changed, 1);
        QCOMPARE(recordsIn(path).front().settlement, (Settlement{7, 1, 300000}));

        // When the draw disappears, the record returns to pending, and that counts as a change.
        draws = drawsOf2024({12345}); // a history restored from before the draw
        QCOMPARE(settleLedger(ledger, draws, 100000, &error)->changed, 1);
        QVERIFY(!recordsIn(path).front().drawn());
    }

    void recordingRules_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("late");
        QTest::addColumn<int>("multiple");
        QTest::addColumn<std::vector<int>>("bets");
        QTest::addColumn<QString>("message");
        // The store holds 2024001 (12345) and 2024003 (00042); 2024002 is missing.
        QTest::newRow("a drawn period")
            << 2024003 << false << 1 << std::vector<int>{42}
            << "第 2024003 期已经开奖（开奖号码 00042），开奖前的投注记录不能"
               "再记入；如是开奖后补记，请选择“补录”。";
        // 2024002 is not drawn, yet it is refused because it does not come after the newest stored
        // period.
        QTest::newRow("a period before the newest")
            << 2024002 << false << 1 << std::vector<int>{42}
            << "第 2024002 期不晚于已保存的最新一期 2024003，开奖前的投注记录不能再记入；如是开奖后"
               "补记，请选择“补录”。";
        // 补录 requires the period to be drawn, and 2024004 is beyond the store.
        QTest::newRow("补录 of a period not drawn") << 2024004 << true << 1 << std::vector<int>{42}
                                                    << "第 2024004 期还没有开奖，不能补录。";
        QTest::newRow("no bets") << 2024004 << false << 1 << std::vector<int>{}
                                 << "没有可记入的投注号码。";
        // Multiples outside 1..99 are refused at both ends.
        QTest::newRow("multiple 0")
            << 2024004 << false << 0 << std::vector<int>{42} << "倍数 0 无效，倍数应为 1 到 99。";
        QTest::newRow("multiple 100") << 2024004 << false << 100 << std::vector<int>{42}
                                      << "倍数 100 无效，倍数应为 1 到 99。";
        QTest::newRow("not a period")
            << 2024000 << false << 1 << std::vector<int>{42} << "期号 2024000 不是有效的期号。";
        // 100000 has six digits, so it is not a five-digit bet.
        QTest::newRow("a bet beyond five digits")
            << 2024004 << false << 1 << std::vector<int>{100000} << "投注号码应为五位数字。";
    }

    void recordingRules() {
        QFETCH(int, period);
        QFETCH(bool, late);
        QFETCH(int, multiple);
        QFETCH(std::vector<int>, bets);
        // Each row gets its own file, named by its data tag, so no row sees another row's writes.
        const QString path =
            dir_.filePath(QStringLiteral("rules/%1.db").arg(QTest::currentDataTag()));
        LedgerStore ledger;
        QVERIFY(ledger.open(path).ok());
        // The draws are listed newest first, and 2024002 is absent.
        const std::vector<store::Draw> draws = {store::makeDraw(2024003, 42),
                                                store::makeDraw(2024001, 12345)};
        const QByteArray before = fileBytes(path);
        const RecordOutcome outcome =
            recordBets(ledger, request(period, bets, multiple, late), draws, 100000, kNow);
        QVERIFY(!outcome.id);
        QTEST(outcome.message, "message");
        // A refused request must not touch the file at all.
        QCOMPARE(fileBytes(path), before);
        QVERIFY(ledger.records().empty());
    }

    // 补录 is taken for a drawn period, stored as such and settled at once.
    void aLateRecordIsStoredAndShownAsSuch() {
        const QString path = dir_.filePath("late/ledger.db");
        LedgerStore ledger;
        QVERIFY(ledger.open(path).ok());
        const auto draws = drawsOf2024({12345, 42});
        const RecordOutcome outcome =
            recordBets(ledger, request(2024002, {42, 43}, 1, true), draws, 100000, kNow);
        QVERIFY2(outcome.id, qPrintable(outcome.message));
        QCOMPARE(
            outcome.message,
            QStringLiteral("已记入投注记录：第 2024002 期，方案“百码”，2 注 × 1 倍，投注金额 4 "
                           "元（补录）；开奖号码 00042，中奖 1 注，奖金 100000 元。"));
        const LedgerRecord r = recordsIn(path).front();
        QVERIFY(r.late);
        QCOMPARE(r.settlement, (Settlement{42, 1, 100000}));
    }

    void aRefusedLedgerIsLeftAsItWas_data() {
        QTest::addColumn<QStringList>("statements"); // run on a ledger of one record
        QTest::addColumn<QByteArray>("bytes");       // or the file's bytes instead
        QTest::addColumn<QString>("finding");
        QTest::newRow("not a database")
            << QStringList() << QByteArray("期号,号码\r\n2024001,1\r\n") << "这不是数据库文件";
        // With the Ledger table gone and the version reset to 0, the finding names the missing
        // table rather than a version.
        QTest::newRow("another program's database")
            << QStringList{"DROP TABLE Ledger", "CREATE TABLE Notes (Text TEXT)",
                           "PRAGMA user_version = 0"}
            << QByteArray() << "这不是投注记录文件（没有投注记录表 Ledger）";
        QTest::newRow("a newer version")
            << QStringList{"PRAGMA user_version = 2"} << QByteArray()
            << "它由较新版本的程序写入（版本 2），本程序只能读取版本 1";
        // A malformed Bets value is refused, and the finding names the row by its id, 1.
        QTest::newRow("a row the table would refuse")
            << QStringList{"UPDATE Ledger SET Bets = '00042 4x'"} << QByteArray()
            << "编号 1：投注号码不是五位数字";
        QTest::newRow("a column missing") << QStringList{"ALTER TABLE Ledger DROP COLUMN Prize"}
                                          << QByteArray() << "投注记录表缺少列 Prize";
    }

    void aRefusedLedgerIsLeftAsItWas() {
        QFETCH(QStringList, statements);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, finding);
        const QString folder =
            dir_.filePath(QStringLiteral("refused/%1").arg(QTest::currentDataTag()));
        const QString path = folder + "/ledger.db";
        {
            // The store is built in its own scope, so it is closed before the file is altered
            // underneath it.
            LedgerStore ledger;
            QVERIFY(ledger.open(path).ok());
            QVERIFY(recordBets(ledger, request(2024002, {42}), drawsOf2024({1}), 100000, kNow).id);
        }
        // Either SQL statements alter the valid file, or raw bytes replace it outright.
        QVERIFY(bytes.isEmpty() ? runSql(path, statements) : writeBytes(path, bytes));
        // A snapshot of every file in the folder, used to prove that the failed open writes
        // nothing.
        const auto before = folderBytes(folder);

        LedgerStore ledger;
        const store::StoreOpening opening = ledger.open(path);
        QVERIFY(!opening.ok());
        // Only the start of the finding is compared, so details after it may vary.
        QCOMPARE(opening.finding.left(finding.size()), finding);
        QVERIFY2(
            opening.message.startsWith(QStringLiteral("投注记录文件 %1 ").arg(path)) ||
                opening.message.startsWith(QStringLiteral("无法打开投注记录文件 %1：").arg(path)),
            qPrintable(opening.message));
        // A refused file leaves the store closed, and even a settle with no draws fails with an
        // error.
        QVERIFY(!ledger.isOpen());
        QString error;
        QVERIFY(!ledger.settle({}, &error));
        QCOMPARE(error, QStringLiteral("投注记录没有打开。"));
        QCOMPARE(folderBytes(folder), before);
    }

    void aDamagedSchemaPageIsRefused() {
        const QString folder = dir_.filePath("schema-page");
        const QString path = folder + "/ledger.db";
        {
            LedgerStore ledger;
            QVERIFY(ledger.open(path).ok());
        }
        // After damageSchemaPage, open must report Damaged and leave every byte in the folder as
        // it was.
        QVERIFY(damageSchemaPage(path));
        const auto before = folderBytes(folder);
        LedgerStore ledger;
        QCOMPARE(ledger.open(path).status, store::StoreStatus::Damaged);
        QCOMPARE(folderBytes(folder), before);
    }

    // Every write keeps the file as it was before it in ledger.db.bak, put in place only
    // once the write is in; a write that cannot stage its backup writes nothing.
    void theBackupHoldsTheLedgerBeforeTheLastWrite() {
        const QString folder = dir_.filePath("backup");
        const QString path = folder + "/ledger.db";
        const QString backup = store::backupPathOf(path);
        LedgerStore ledger;
        QVERIFY(ledger.open(path).ok());
        const auto draws = drawsOf2024({1});
        QVERIFY(recordBets(ledger, request(2024002, {42}), draws, 100000, kNow).id);
        // After the first write, the backup holds the state before that write: a ledger with no
        // records.
        QVERIFY(recordsIn(backup).empty());
        QVERIFY(recordBets(ledger, request(2024003, {43}), draws, 100000, kNow).id);
        // After the second write, the backup holds the first record.
        QCOMPARE(recordsIn(backup).size(), std::size_t(1));
        // Only the ledger and its backup remain in the folder, with no staging file left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"ledger.db", "ledger.db.bak"}));

        const auto before = folderBytes(folder);
        QString error;
        {
            // While diskFull is in scope, the backup cannot be staged. The remove must then write
            // nothing and keep both records.
            const FileSizeLimit diskFull(0);
            QVERIFY(!ledger.remove(ledger.records().front().id, &error));
        }
        QVERIFY2(error.startsWith("写入前无法备份投注记录文件 " + path), qPrintable(error));
        QCOMPARE(folderBytes(folder), before);
        QCOMPARE(ledger.records().size(), std::size_t(2));

        // Once the limit is gone, the remove succeeds, and the backup holds the two records from
        // before it.
        QVERIFY(ledger.remove(ledger.records().front().id, &error));
        QCOMPARE(recordsIn(path).size(), std::size_t(1));
        QCOMPARE(recordsIn(backup).size(), std::size_t(2));
        // An unknown id is refused with a message of its own.
        QVERIFY(!ledger.remove(999, &error));
        QCOMPARE(error, QStringLiteral("投注记录中没有编号为 999 的记录。"));
    }
};

QTEST_GUILESS_MAIN(TestLedger)
#include "tst_ledger.moc"
