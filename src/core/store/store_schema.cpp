/*
 * Creates a store file holding an empty Lottery5 table, and checks an existing one before anything
 * is written to it. Creation builds the table in a staged file named after `path` plus ".new" and
 * moves it into place only when the statement succeeded; the staged file is removed on any
 * failure. The check runs SQLite's quick_check on an already open connection, then compares the
 * table's columns with the six listed here in both directions. Either refusal goes out through the
 * shared StoreOpening helpers.
 */
#include "core/store/store_schema.h"

#include "core/store/sql_failure.h"
#include "core/store/sqlite_file.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace pentad::store {

namespace {

// A seven-digit ItemNo as key and five digits 0 to 9; SQLite refuses any insert outside these
// bounds.
const char* const kCreateTable = R"(CREATE TABLE Lottery5 (
    ItemNo INTEGER PRIMARY KEY CHECK (ItemNo BETWEEN 1000000 AND 9999999),
    WNo INTEGER NOT NULL CHECK (WNo BETWEEN 0 AND 9),
    QNo INTEGER NOT NULL CHECK (QNo BETWEEN 0 AND 9),
    BNo INTEGER NOT NULL CHECK (BNo BETWEEN 0 AND 9),
    SNo INTEGER NOT NULL CHECK (SNo BETWEEN 0 AND 9),
    GNo INTEGER NOT NULL CHECK (GNo BETWEEN 0 AND 9)))";

const QString kTable = QStringLiteral("Lottery5");

// checkStoreFile tests each for presence and refuses any other column; their order is never
// checked.
const QStringList kColumns = {QStringLiteral("ItemNo"), QStringLiteral("WNo"),
                              QStringLiteral("QNo"),    QStringLiteral("BNo"),
                              QStringLiteral("SNo"),    QStringLiteral("GNo")};

// The first lines of SQLite's report are enough to say what is wrong.
constexpr int kReportedLines = 3;

} // namespace

bool createStoreFile(const QString& path, QString* finding) {
    const QString staged = path + QStringLiteral(".new");
    // A leftover staged file from an earlier failed attempt is cleared first, since CREATE TABLE
    // would fail on a table already in it.
    removeSqliteFile(staged);
    bool created = false;
    {
        // The connection lives only in this block, so it is closed before the staged file is
        // moved.
        SqliteConnection connection(staged);
        QSqlError error;
        if (connection.open(&error)) {
            QSqlQuery query(connection.database());
            created = query.exec(QString::fromLatin1(kCreateTable));
            if (!created)
                error = query.lastError();
        }
        // Covers both a failed open and a failed statement; `error` holds whichever was set last.
        if (!created)
            *finding = QStringLiteral("无法创建新的开奖数据文件，") + sqlReason(error);
    }
    QString moveError;
    // Moving only a fully created file means a half-made one never sits at `path`.
    if (created && !moveSqliteFile(staged, path, &moveError)) {
        created = false;
        *finding = QStringLiteral("无法把新建的文件放到位（%1）").arg(moveError);
    }
    // Also reached when the move failed, so no staged file is left behind.
    if (!created)
        removeSqliteFile(staged);
    return created;
}

StoreOpening checkStoreFile(const QSqlDatabase& db, const QString& path) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A locked or non-database file already fails here and is sorted by refusedForError.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return refusedForError(query.lastError(), path);
    // SQLite reports "ok", or its findings as lines (in one row or several).
    QStringList report;
    // Rows stop being read once three lines are gathered, but one row may hold more: a row of five
    // lines yields five items, trimmed to three by mid below.
    while (query.next() && report.size() < kReportedLines)
        report << query.value(0).toString().split(u'\n', Qt::SkipEmptyParts);
    // Ends the query early, since rows past the reported lines are left unread.
    query.finish();
    // Anything but the single line "ok", an empty report included, counts as damage.
    if (report != QStringList{QStringLiteral("ok")})
        return refusedStore(StoreStatus::Damaged, path,
                            QStringLiteral("数据库检查未通过（%1）")
                                .arg(report.mid(0, kReportedLines).join(u'；')));

    // The record of a table that does not exist is empty.
    const QSqlRecord record = db.record(kTable);
    if (record.isEmpty())
        return refusedStore(StoreStatus::Damaged, path,
                            QStringLiteral("数据库中没有开奖数据表 %1").arg(kTable));
    for (const QString& column : kColumns)
        if (record.indexOf(column) < 0)
            return refusedStore(StoreStatus::Damaged, path,
                                QStringLiteral("开奖数据表缺少列 %1").arg(column));
    // A column another program added (one that must be filled, say) would make every write
    // fail, so the table is not ours any more.
    for (int i = 0; i < record.count(); ++i)
        if (!kColumns.contains(record.fieldName(i), Qt::CaseInsensitive))
            return refusedStore(
                StoreStatus::Damaged, path,
                QStringLiteral("开奖数据表有不属于它的列 %1").arg(record.fieldName(i)));
    // A default StoreOpening has status Opened.
    return {};
}

} // namespace pentad::store
