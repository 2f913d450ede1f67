/*
 * Keeps the bet ledger in its own SQLite file and holds a copy of its rows in `records_` that
 * mirrors the table. `open` runs the shared SQLite opening, then the ledger's own file check, then
 * the first read, and closes again on any refusal. Every change goes through `write`: it stages a
 * copy of the file, runs the caller's statements in one transaction, commits, moves the copy over
 * the backup and reads every record again. `add`, `remove` and `settle` differ only in the
 * statements they hand to `write`.
 */
#include "core/ledger/ledger_store.h"

#include "core/ledger/ledger_schema.h"
#include "core/store/sql_failure.h"
#include "core/store/sqlite_store.h"
#include "core/store/store_backup.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace pentad::ledger {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A text for a NOT NULL column: an absent text is bound as an empty one.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

// A failed write: the locked file gets its own message, anything else names the file and
// says what failed.
QString writeFailure(const QString& path, const QSqlError& error) {
    // A locked file is singled out so the user sees the shared locked-file message rather than a
    // raw SQL reason.
    if (store::classify(error) == store::SqlFailure::Locked)
        return store::lockedMessage(path, kLedgerFileNoun);
    return QStringLiteral("无法写入投注记录文件 %1：%2。投注记录未被改动。")
        .arg(native(path), store::sqlReason(error));
}

// The file as it is now, copied beside the backup for it to replace once the write commits.
bool stageBackup(const QSqlDatabase& db, const QString& staged, const QString& path,
                 QString* error) {
    // VACUUM INTO refuses a target that already holds data, so a copy left over from an earlier
    // failed write is removed first.
    store::removeSqliteFile(staged);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(staged);
    if (query.exec())
        return true;
    // A failed VACUUM INTO may leave a partial copy; it is removed so it can never be moved over
    // the backup.
    store::removeSqliteFile(staged);
    *error = store::classify(query.lastError()) == store::SqlFailure::Locked
                 ? store::lockedMessage(path, kLedgerFileNoun)
                 : QStringLiteral("写入前无法备份投注记录文件 %1：%2。投注记录未被改动。")
                       .arg(native(path), store::sqlReason(query.lastError()));
    return false;
}

} // namespace

LedgerStore::LedgerStore() = default;

LedgerStore::~LedgerStore() {
    close();
}

// Drops the connection and the cached records; `path_` is left as it was, so `path()` still names
// the last file given to `open`.
void LedgerStore::close() {
    connection_.reset();
    records_.clear();
}

store::StoreOpening LedgerStore::open(const QString& path) {
    // Closing first means a failed open never leaves the records or connection of a previously
    // opened file behind.
    close();
    path_ = path;
    store::StoreOpening opening =
        store::openSqliteStore(path, kLedgerFileNoun, ledgerSchema(), connection_);
    // Each step runs only while the one before succeeded, so the file check never runs on a
    // connection that failed to open, and the read never runs on a refused file.
    if (opening.ok())
        opening = checkLedgerFile(connection_->database(), path);
    if (opening.ok())
        opening = readRecords();
    // On any refusal the store ends closed with no records, so `isOpen()` is false and every later
    // write fails with 投注记录没有打开.
    if (!opening.ok())
        close();
    return opening;
}

store::StoreOpening LedgerStore::readRecords() {
    QSqlQuery query(connection_->database());
    query.setForwardOnly(true);
    // Reading Period, then Id, gives the order `records()` promises: by period, then in insertion
    // order, since SQLite gives later rows higher ids.
    if (!query.exec(
            QStringLiteral("SELECT %1 FROM Ledger ORDER BY Period, Id").arg(recordColumns())))
        return store::refusedForError(query.lastError(), path_, kLedgerFileNoun);
    // Rows are gathered into a local vector, so a refused row or a failed step leaves `records_`
    // exactly as it was before this read.
    std::vector<LedgerRecord> records;
    QString finding;
    while (query.next()) {
        auto record = recordOfRow(query, &finding);
        // The first row the table's checks would have refused ends the read, and the finding from
        // `recordOfRow` goes into the refusal.
        if (!record)
            return store::refusedStore(store::StoreStatus::OddRow, path_, finding, kLedgerFileNoun);
        records.push_back(std::move(*record));
    }
    // `next()` also returns false when a step fails, so the error is checked after the loop to
    // tell a failed read from the end of the rows.
    if (query.lastError().isValid())
        return store::refusedForError(query.lastError(), path_, kLedgerFileNoun);
    records_ = std::move(records);
    return {};
}

// A linear search of the cached records by id; null when no record has that id, including when the
// store is closed.
const LedgerRecord* LedgerStore::record(qint64 id) const {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [id](const LedgerRecord& r) { return r.id == id; });
    return it == records_.end() ? nullptr : &*it;
}

std::optional<qint64> LedgerStore::add(const LedgerRecord& r, QString* error) {
    // Set inside the lambda from the insert's row id; it is returned only when `write` reports
    // success, so its starting 0 is never handed out.
    qint64 id = 0;
    const bool added = write(
        [&](QSqlDatabase& db) -> std::optional<QString> {
            QSqlQuery query(db);
            query.prepare(QStringLiteral(
                "INSERT INTO Ledger (Period, SchemeName, SchemeText, Bets, BetCount, Multiple, "
                "Late, RecordedAt, HistoryNewest, HistoryDigest, Drawn, Wins, Prize) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            // A missing value is bound as a null QVariant typed Int, which the query binds as SQL
            // NULL.
            const auto optionalInt = [](const std::optional<int>& value) {
                return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
            };
            // The values must stay in the same order as the column list above; BetCount is derived
            // from the bets, and `late` is stored as 1 or 0.
            const QVariantList values = {r.period,
                                         r.schemeName,
                                         text(r.schemeText),
                                         betsText(r.bets),
                                         static_cast<qlonglong>(r.bets.size()),
                                         r.multiple,
                                         r.late ? 1 : 0,
                                         r.recordedAt.toString(Qt::ISODate),
                                         optionalInt(r.historyNewest),
                                         text(r.historyDigest),
                                         optionalInt(r.settlement.drawn),
                                         r.settlement.wins,
                                         static_cast<qlonglong>(r.settlement.prize)};
            for (const QVariant& value : values)
                query.addBindValue(value);
            if (!query.exec())
                return writeFailure(path_, query.lastError());
            id = query.lastInsertId().toLongLong();
            return std::nullopt;
        },
        error);
    return added ? std::optional(id) : std::nullopt;
}

bool LedgerStore::remove(qint64 id, QString* error) {
    // An unknown id is refused before anything is staged or written; when the store is closed,
    // `write` gives the not-open message instead.
    if (isOpen() && !record(id)) {
        if (error)
            *error = QStringLiteral("投注记录中没有编号为 %1 的记录。").arg(id);
        return false;
    }
    return write(
        [&](QSqlDatabase& db) -> std::optional<QString> {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("DELETE FROM Ledger WHERE Id = ?"));
            query.addBindValue(id);
            if (!query.exec())
                return writeFailure(path_, query.lastError());
            return std::nullopt;
        },
        error);
}

bool LedgerStore::settle(const std::vector<std::pair<qint64, Settlement>>& settlements,
                         QString* error) {
    return write(
        [&](QSqlDatabase& db) -> std::optional<QString> {
            QSqlQuery query(db);
            // One prepared statement is reused for every settlement, with all four values bound
            // again by position on each pass.
            query.prepare(
                QStringLiteral("UPDATE Ledger SET Drawn = ?, Wins = ?, Prize = ? WHERE Id = ?"));
            for (const auto& [id, s] : settlements) {
                query.bindValue(0,
                                s.drawn ? QVariant(*s.drawn) : QVariant(QMetaType(QMetaType::Int)));
                query.bindValue(1, s.wins);
                query.bindValue(2, static_cast<qlonglong>(s.prize));
                query.bindValue(3, id);
                // The first failing update ends the loop, and `write` then rolls back the updates
                // already made, so the settlements are written all together or not at all.
                if (!query.exec())
                    return writeFailure(path_, query.lastError());
            }
            return std::nullopt;
        },
        error);
}

bool LedgerStore::write(const std::function<std::optional<QString>(QSqlDatabase&)>& statements,
                        QString* error) {
    QString failure;
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // Checked first so that nothing is staged, and no transaction is begun, on a closed store.
    if (!isOpen())
        return fail(QStringLiteral("投注记录没有打开。"));
    QSqlDatabase db = connection_->database();
    const QString backup = store::backupPathOf(path_);
    // The copy is staged under the backup's name plus ".new" and replaces the backup only after
    // the commit, so a failed write never overwrites the last good backup.
    const QString staged = backup + QStringLiteral(".new");
    if (!stageBackup(db, staged, path_, &failure))
        return fail(failure);
    // If no transaction can be begun, the staged copy is thrown away and no statement runs.
    if (!db.transaction()) {
        store::removeSqliteFile(staged);
        return fail(writeFailure(path_, db.lastError()));
    }
    std::optional<QString> failed = statements(db);
    // A commit is tried only when the statements succeeded; a failed commit is handled exactly
    // like a failed statement.
    if (!failed && !db.commit())
        failed = writeFailure(path_, db.lastError());
    if (failed) {
        // The rollback undoes every statement of this write, and removing the staged copy leaves
        // the existing backup as it was.
        db.rollback();
        store::removeSqliteFile(staged);
        return fail(*failed);
    }
    // The write is in; a backup that cannot be replaced keeps the copy of an earlier write.
    if (!store::moveSqliteFile(staged, backup, nullptr))
        store::removeSqliteFile(staged);
    // The records are read again after every committed write; when that read fails, the result is
    // false with the read's message even though the write itself has already committed.
    const store::StoreOpening read = readRecords();
    return read.ok() || fail(read.message);
}

} // namespace pentad::ledger
