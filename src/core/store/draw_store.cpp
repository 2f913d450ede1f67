/*
 * Keeps an SQLite file and an in-memory list of its draws, newest first, in step. open runs
 * connect (file checks, creation only for a missing or empty file, the connection, the store
 * check) and then readDraws; any failure closes again, so isOpen is true only for a store that
 * read cleanly. The lookups binary-search draws_ and depend on its descending order. insert,
 * update and remove go through write, which stages a backup, runs the statements in a transaction,
 * commits, moves the backup in and rereads the file, so draws_ matches the file after each write
 * that succeeds.
 */
#include "core/store/draw_store.h"

#include "core/store/draw_rows.h"
#include "core/store/sql_failure.h"
#include "core/store/sqlite_file.h"
#include "core/store/store_backup.h"
#include "core/store/store_schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace pentad::store {

namespace {

QString notOpen() {
    return QStringLiteral("开奖数据库没有打开。");
}

// A failed write: the locked store gets its own message, anything else names the file and
// says what failed.
QString writeFailure(const QString& path, const QSqlError& error, const QString& what) {
    if (classify(error) == SqlFailure::Locked)
        return lockedMessage(path);
    return QStringLiteral("无法写入开奖数据文件 %1：%2%3。开奖数据未被改动。")
        .arg(QDir::toNativeSeparators(path), what, sqlReason(error));
}

} // namespace

DrawStore::DrawStore() = default;

DrawStore::~DrawStore() {
    close();
}

void DrawStore::close() {
    // Dropping the connection makes isOpen false; path_ is kept.
    connection_.reset();
    draws_.clear();
}

StoreOpening DrawStore::open(const QString& path) {
    close();
    // Set before connect so every message names the file, and kept after a failed open.
    path_ = path;
    StoreOpening opening = connect();
    if (opening.ok())
        opening = readDraws();
    if (!opening.ok())
        close();
    // Reported whether or not the open succeeded.
    opening.backupExists = QFileInfo(backupPathOf(path)).isFile();
    return opening;
}

bool DrawStore::open(const QString& path, QString* error) {
    const StoreOpening opening = open(path);
    if (!opening.ok() && error)
        *error = opening.message;
    return opening.ok();
}

StoreOpening DrawStore::connect() {
    const QFileInfo info(path_);
    if (info.exists() && !info.isFile())
        return refusedStore(StoreStatus::Unavailable, path_, QStringLiteral("这不是普通文件"));
    if (!QDir().mkpath(info.absolutePath()))
        return refusedStore(StoreStatus::Unavailable, path_,
                            QStringLiteral("无法创建所在的文件夹"));
    // Only a missing or empty file is ours to create; any other is checked as it is.
    QString finding;
    // A missing file has size 0, so both a missing and an empty file are created; anything larger
    // is checked as it is.
    if (info.size() == 0 && !createStoreFile(path_, &finding))
        return refusedStore(StoreStatus::Unavailable, path_, finding);
    connection_ = std::make_unique<SqliteConnection>(path_);
    QSqlError error;
    // A failed open or check leaves connection_ set, but open closes again on any failure.
    if (!connection_->open(&error))
        return refusedForError(error, path_);
    return checkStoreFile(connection_->database(), path_);
}

bool DrawStore::reload(QString* error) {
    if (!isOpen()) {
        if (error)
            *error = notOpen();
        return false;
    }
    // A failed read leaves draws_ as it was.
    const StoreOpening read = readDraws();
    if (!read.ok() && error)
        *error = read.message;
    return read.ok();
}

StoreOpening DrawStore::readDraws() {
    QSqlQuery query(connection_->database());
    query.setForwardOnly(true);
    // The descending order is what draws_ keeps, and it puts repeated periods next to each other.
    if (!query.exec(QStringLiteral(
            "SELECT ItemNo, WNo, QNo, BNo, SNo, GNo FROM Lottery5 ORDER BY ItemNo DESC")))
        return refusedForError(query.lastError(), path_);
    std::vector<Draw> draws;
    QString finding;
    while (query.next()) {
        const auto draw = drawOfRow(query, &finding);
        if (!draw)
            return refusedStore(StoreStatus::OddRow, path_, finding);
        // Sorted rows put any duplicate right after its twin, so comparing with the last draw is
        // enough.
        if (!draws.empty() && draws.back().period == draw->period)
            return refusedStore(StoreStatus::OddRow, path_, repeatedPeriodFinding(draw->period));
        draws.push_back(*draw);
    }
    // next() also returns false on an error, so the error tells a failed read from the end of the
    // rows.
    if (query.lastError().isValid())
        return refusedForError(query.lastError(), path_);
    // draws_ is replaced only after every row passed.
    draws_ = std::move(draws);
    return {};
}

std::optional<int> DrawStore::newestPeriod() const {
    if (draws_.empty())
        return std::nullopt;
    // The front is the newest because draws_ is sorted descending.
    return draws_.front().period;
}

QStringList DrawStore::periodTextsOldestFirst() const {
    QStringList periods;
    periods.reserve(static_cast<qsizetype>(draws_.size()));
    // Reverse iteration turns the newest-first list into oldest first.
    for (auto it = draws_.rbegin(); it != draws_.rend(); ++it)
        periods << QString::number(it->period);
    return periods;
}

std::vector<Draw> DrawStore::range(int from, int to, Order order) const {
    // draws_ is sorted by period descending: the range is one contiguous slice.
    const auto first = std::lower_bound(draws_.begin(), draws_.end(), to,
                                        [](const Draw& d, int p) { return d.period > p; });
    const auto last = std::upper_bound(first, draws_.end(), from,
                                       [](int p, const Draw& d) { return p > d.period; });
    std::vector<Draw> slice(first, last);
    if (order == Order::OldestFirst)
        std::reverse(slice.begin(), slice.end());
    return slice;
}

std::span<const Draw> DrawStore::newest(std::size_t n) const {
    // n is clamped, so asking for more than is stored returns all.
    return std::span<const Draw>(draws_).first(std::min(n, draws_.size()));
}

std::optional<std::size_t> DrawStore::indexOf(int period) const {
    const auto it = std::lower_bound(draws_.begin(), draws_.end(), period,
                                     [](const Draw& d, int p) { return d.period > p; });
    if (it == draws_.end() || it->period != period)
        return std::nullopt;
    return static_cast<std::size_t>(it - draws_.begin());
}

std::span<const Draw> DrawStore::olderThan(int period, std::size_t n) const {
    const auto at = indexOf(period);
    if (!at)
        return {};
    // When the period is the oldest, subspan gives an empty span.
    const std::span<const Draw> older = std::span<const Draw>(draws_).subspan(*at + 1);
    return older.first(std::min(n, older.size()));
}

bool DrawStore::insert(const std::vector<Draw>& draws, QString* error) {
    std::vector<Draw> fresh;
    // Filtering uses the in-memory list; on a closed store draws_ is empty, so everything counts
    // as new and write reports not open.
    std::copy_if(draws.begin(), draws.end(), std::back_inserter(fresh),
                 [this](const Draw& d) { return !contains(d.period); });
    if (isOpen() && fresh.empty())
        return true;
    return write(
        [&](QSqlDatabase& db) -> std::optional<QString> {
            QSqlQuery query(db);
            // Prepared once and rebound for each draw; values are bound, never spliced into the
            // SQL.
            query.prepare(QStringLiteral("INSERT INTO Lottery5 (ItemNo, WNo, QNo, BNo, SNo, GNo) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"));
            for (const Draw& draw : fresh) {
                query.bindValue(0, draw.period);
                // Cast to int so the variant holds an int, not an unsigned char.
                for (int i = 0; i < 5; ++i)
                    query.bindValue(i + 1, int(draw.digits[static_cast<std::size_t>(i)]));
                // The first failing row names its period; write rolls back the whole batch.
                if (!query.exec())
                    return writeFailure(path_, query.lastError(),
                                        QStringLiteral("第 %1 期：").arg(draw.period));
            }
            return std::nullopt;
        },
        error);
}

bool DrawStore::update(const Draw& draw, QString* error) {
    // The bind order follows the placeholders: five digits, then the period of the WHERE clause.
    return writeStoredRow(draw.period, QStringLiteral("修改"),
                          QStringLiteral("UPDATE Lottery5 SET WNo = ?, QNo = ?, BNo = ?, SNo = ?, "
                                         "GNo = ? WHERE ItemNo = ?"),
                          {int(draw.digits[0]), int(draw.digits[1]), int(draw.digits[2]),
                           int(draw.digits[3]), int(draw.digits[4]), draw.period},
                          error);
}

bool DrawStore::remove(int period, QString* error) {
    return writeStoredRow(period, QStringLiteral("删除"),
                          QStringLiteral("DELETE FROM Lottery5 WHERE ItemNo = ?"), {period}, error);
}

bool DrawStore::writeStoredRow(int period, const QString& action, const QString& statement,
                               const QVariantList& values, QString* error) {
    // Checked only when open; a closed store falls through to write's not-open message.
    if (isOpen() && !contains(period)) {
        if (error)
            *error = QStringLiteral("第 %1 期没有保存，无法%2。").arg(period).arg(action);
        return false;
    }
    const QString context = QStringLiteral("%1第 %2 期：").arg(action).arg(period);
    return write(
        [&](QSqlDatabase& db) -> std::optional<QString> {
            QSqlQuery query(db);
            query.prepare(statement);
            // Values are bound by position in the order given.
            for (qsizetype i = 0; i < values.size(); ++i)
                query.bindValue(static_cast<int>(i), values[i]);
            if (!query.exec())
                return writeFailure(path_, query.lastError(), context);
            // Another program may have removed the row since the draws were read.
            if (query.numRowsAffected() != 1)
                return context + QStringLiteral("数据库中没有这一期。");
            return std::nullopt;
        },
        error);
}

// Every write: a copy of the store first, then the statements in one transaction, then the
// copy becomes the backup and the draws are read again. A failed statement or commit rolls
// everything back and leaves the backup as it was.
bool DrawStore::write(const std::function<std::optional<QString>(QSqlDatabase&)>& statements,
                      QString* error) {
    // The message is stored only when the caller passed somewhere to put it.
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!isOpen())
        return fail(notOpen());
    QSqlDatabase db = connection_->database();
    StagedBackup backup(path_);
    QString backupError;
    // The backup is staged before the transaction, so a staging failure writes nothing.
    if (!backup.stage(db, &backupError))
        return fail(backupError);
    if (!db.transaction())
        return fail(writeFailure(path_, db.lastError(), QString()));
    if (const auto failed = statements(db)) {
        // Any failed statement undoes the earlier ones of the batch.
        db.rollback();
        return fail(*failed);
    }
    if (!db.commit()) {
        const QSqlError failed = db.lastError();
        // The commit error is kept before rollback, and the backup is not moved in.
        db.rollback();
        return fail(writeFailure(path_, failed, QString()));
    }
    // Only a committed write moves the staged copy in as the backup.
    backup.moveIn();
    // The result is the reread's, so draws_ shows the file as committed, including rows another
    // program added.
    return reload(error);
}

} // namespace pentad::store
