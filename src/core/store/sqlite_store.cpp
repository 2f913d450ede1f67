#include "core/store/sqlite_store.h"

#include "core/store/sql_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace pentad::store {

namespace {

// The first lines of SQLite's report are enough to say what is wrong.
constexpr int kReportedLines = 3;

// Makes the file with `schema`; false with the reason (without the file name) in `finding`.
bool createSqliteFile(const QString& path, const QString& noun, const QStringList& schema,
                      QString* finding) {
    const QString staged = path + QStringLiteral(".new");
    removeSqliteFile(staged);
    bool created = false;
    {
        SqliteConnection connection(staged);
        QSqlError error;
        if (connection.open(&error)) {
            QSqlQuery query(connection.database());
            created = true;
            for (const QString& statement : schema)
                if (created && !query.exec(statement)) {
                    created = false;
                    error = query.lastError();
                }
        }
        if (!created)
            *finding = QStringLiteral("无法创建新的%1，").arg(noun) + sqlReason(error);
    }
    QString moveError;
    if (created && !moveSqliteFile(staged, path, &moveError)) {
        created = false;
        *finding = QStringLiteral("无法把新建的文件放到位（%1）").arg(moveError);
    }
    if (!created)
        removeSqliteFile(staged);
    return created;
}

// SQLite's quick check of a file that exists.
StoreOpening quickCheck(const QSqlDatabase& db, const QString& path, const QString& noun) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return refusedForError(query.lastError(), path, noun);
    // SQLite reports "ok", or its findings as lines (in one row or several).
    QStringList report;
    while (query.next() && report.size() < kReportedLines)
        report << query.value(0).toString().split(u'\n', Qt::SkipEmptyParts);
    query.finish();
    if (report != QStringList{QStringLiteral("ok")})
        return refusedStore(
            StoreStatus::Damaged, path,
            QStringLiteral("数据库检查未通过（%1）").arg(report.mid(0, kReportedLines).join(u'；')),
            noun);
    return {};
}

} // namespace

StoreOpening openSqliteStore(const QString& path, const QString& noun, const QStringList& schema,
                             std::unique_ptr<SqliteConnection>& connection) {
    connection.reset();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return refusedStore(StoreStatus::Unavailable, path, QStringLiteral("这不是普通文件"), noun);
    if (!QDir().mkpath(info.absolutePath()))
        return refusedStore(StoreStatus::Unavailable, path, QStringLiteral("无法创建所在的文件夹"),
                            noun);
    // Only a missing or empty file is ours to create; any other is checked as it is.
    QString finding;
    if (info.size() == 0 && !createSqliteFile(path, noun, schema, &finding))
        return refusedStore(StoreStatus::Unavailable, path, finding, noun);
    auto opened = std::make_unique<SqliteConnection>(path);
    QSqlError error;
    if (!opened->open(&error))
        return refusedForError(error, path, noun);
    StoreOpening checked = quickCheck(opened->database(), path, noun);
    if (checked.ok())
        connection = std::move(opened);
    return checked;
}

} // namespace pentad::store
