/*
 * Defines the SQLite Ledger table and reads its rows back into records. ledgerSchema creates the
 * table and sets user_version. checkLedgerFile refuses a file with a newer version, a version
 * below 1, no table, or a missing column. recordColumns lists the columns in the Column enum's
 * order, so a query selecting them can be read by position in recordOfRow. recordOfRow then checks
 * each row again with oddityOf.
 */
#include "core/ledger/ledger_schema.h"

#include "core/store/draw.h"

#include <QSqlRecord>
#include <QVariant>

namespace pentad::ledger {

namespace {

const QString kTable = QStringLiteral("Ledger");

// The BetCount and Multiple CHECK bounds match kMaxBets and kMaxMultiple.
const char* const kCreateTable = R"(CREATE TABLE Ledger (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Period INTEGER NOT NULL CHECK (Period BETWEEN 1000000 AND 9999999),
    SchemeName TEXT NOT NULL CHECK (length(SchemeName) > 0),
    SchemeText TEXT NOT NULL,
    Bets TEXT NOT NULL,
    BetCount INTEGER NOT NULL CHECK (BetCount BETWEEN 1 AND 100000),
    Multiple INTEGER NOT NULL CHECK (Multiple BETWEEN 1 AND 99),
    Late INTEGER NOT NULL CHECK (Late IN (0, 1)),
    RecordedAt TEXT NOT NULL,
    HistoryNewest INTEGER,
    HistoryDigest TEXT NOT NULL,
    Drawn INTEGER CHECK (Drawn BETWEEN 0 AND 99999),
    Wins INTEGER NOT NULL DEFAULT 0 CHECK (Wins >= 0),
    Prize INTEGER NOT NULL DEFAULT 0 CHECK (Prize >= 0)))";

// The order must match the Column enum, because rows are read by position.
const QStringList kColumns = {QStringLiteral("Id"),
                              QStringLiteral("Period"),
                              QStringLiteral("SchemeName"),
                              QStringLiteral("SchemeText"),
                              QStringLiteral("Bets"),
                              QStringLiteral("BetCount"),
                              QStringLiteral("Multiple"),
                              QStringLiteral("Late"),
                              QStringLiteral("RecordedAt"),
                              QStringLiteral("HistoryNewest"),
                              QStringLiteral("HistoryDigest"),
                              QStringLiteral("Drawn"),
                              QStringLiteral("Wins"),
                              QStringLiteral("Prize")};

// Each value is the column's position in kColumns and in recordColumns().
enum Column {
    kId,
    kPeriod,
    kSchemeName,
    kSchemeText,
    kBets,
    kBetCount,
    kMultiple,
    kLate,
    kRecordedAt,
    kHistoryNewest,
    kHistoryDigest,
    kDrawn,
    kWins,
    kPrize
};

// SQL NULL becomes an empty optional; any other value is read with toInt.
std::optional<int> optionalInt(const QSqlQuery& row, Column column) {
    const QVariant value = row.value(column);
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// What is wrong with a record read from the file, or nothing.
QString oddityOf(const LedgerRecord& r, qsizetype betCount, int late) {
    // The first failing check is reported. betCount is the stored BetCount column, checked against
    // the parsed bets.
    if (!store::isValidPeriod(r.period))
        return QStringLiteral("期号 %1 无效").arg(r.period);
    if (r.schemeName.isEmpty())
        return QStringLiteral("没有方案名称");
    if (r.bets.empty() || static_cast<qsizetype>(r.bets.size()) != betCount || betCount > kMaxBets)
        return QStringLiteral("投注号码与注数不符");
    if (r.multiple < 1 || r.multiple > kMaxMultiple)
        return QStringLiteral("倍数 %1 无效").arg(r.multiple);
    // The raw Late value must be exactly 0 or 1.
    if (late != 0 && late != 1)
        return QStringLiteral("补录标记 %1 无效").arg(late);
    if (!r.recordedAt.isValid())
        return QStringLiteral("记入时间无效");
    if (r.historyNewest && !store::isValidPeriod(*r.historyNewest))
        return QStringLiteral("记入时的最新期号 %1 无效").arg(*r.historyNewest);
    const Settlement& s = r.settlement;
    if (s.drawn && (*s.drawn < 0 || *s.drawn > 99999))
        return QStringLiteral("开奖号码 %1 无效").arg(*s.drawn);
    // Wins cannot exceed the stored bet count, and the prize cannot be negative.
    if (s.wins < 0 || s.wins > betCount || s.prize < 0)
        return QStringLiteral("中奖结果无效");
    return {};
}

} // namespace

QStringList ledgerSchema() {
    // Two statements in order: create the table, then stamp the version.
    return {QString::fromLatin1(kCreateTable),
            QStringLiteral("PRAGMA user_version = %1").arg(kLedgerVersion)};
}

store::StoreOpening checkLedgerFile(const QSqlDatabase& db, const QString& path) {
    QSqlQuery query(db);
    // A failed version query is refused with the database's own error.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return store::refusedForError(query.lastError(), path, kLedgerFileNoun);
    const int version = query.value(0).toInt();
    query.finish();
    // A newer file is reported as unavailable rather than damaged.
    if (version > kLedgerVersion)
        return store::refusedStore(
            store::StoreStatus::Unavailable, path,
            QStringLiteral("它由较新版本的程序写入（版本 %1），本程序只能读取版本 %2")
                .arg(version)
                .arg(kLedgerVersion),
            kLedgerFileNoun);
    const QSqlRecord record = db.record(kTable);
    // A version below 1 or an absent table, which gives an empty record, marks the file as not a
    // ledger.
    if (version < 1 || record.isEmpty())
        return store::refusedStore(
            store::StoreStatus::Damaged, path,
            QStringLiteral("这不是投注记录文件（没有投注记录表 %1）").arg(kTable), kLedgerFileNoun);
    // Extra columns are allowed; only missing ones are refused.
    for (const QString& column : kColumns)
        if (record.indexOf(column) < 0)
            return store::refusedStore(store::StoreStatus::Damaged, path,
                                       QStringLiteral("投注记录表缺少列 %1").arg(column),
                                       kLedgerFileNoun);
    return {};
}

QString recordColumns() {
    return kColumns.join(QStringLiteral(", "));
}

// `finding` is written on every refusal, so it must not be null.
std::optional<LedgerRecord> recordOfRow(const QSqlQuery& row, QString* finding) {
    LedgerRecord r;
    r.id = row.value(kId).toLongLong();
    r.period = row.value(kPeriod).toInt();
    r.schemeName = row.value(kSchemeName).toString();
    r.schemeText = row.value(kSchemeText).toString();
    r.multiple = row.value(kMultiple).toInt();
    // The raw Late value is kept for oddityOf; r.late is true only for 1.
    const int late = row.value(kLate).toInt();
    r.late = late == 1;
    // A RecordedAt value that is not ISO fails to parse, and oddityOf then rejects the record.
    r.recordedAt = QDateTime::fromString(row.value(kRecordedAt).toString(), Qt::ISODate);
    r.historyNewest = optionalInt(row, kHistoryNewest);
    r.historyDigest = row.value(kHistoryDigest).toString();
    r.settlement = {optionalInt(row, kDrawn), row.value(kWins).toInt(),
                    row.value(kPrize).toLongLong()};
    // Unparsable bets leave r.bets empty. The finding then reports the five-digit error instead of
    // oddityOf's count mismatch.
    const auto bets = betsOfText(row.value(kBets).toString());
    if (bets)
        r.bets = *bets;
    const QString oddity = oddityOf(r, row.value(kBetCount).toLongLong(), late);
    // The finding reads as "编号 id：" followed by the reason.
    if (!bets || !oddity.isEmpty()) {
        *finding = QStringLiteral("编号 %1：%2")
                       .arg(r.id)
                       .arg(bets ? oddity : QStringLiteral("投注号码不是五位数字"));
        return std::nullopt;
    }
    return r;
}

} // namespace pentad::ledger
