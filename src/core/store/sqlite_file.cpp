/*
 * Wraps a uniquely named Qt Sql connection to one SQLite file and removes or moves such a file
 * together with its journal, WAL and shared-memory side files. A SqliteConnection registers its
 * name on construction and closes and unregisters it on destruction, so QSqlDatabase handles taken
 * from database() should be gone by then. moveSqliteFile renames the main file first and its side
 * files after.
 */
#include "core/store/sqlite_file.h"

#include <QAtomicInt>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pentad::store {

namespace {

QString nextConnectionName() {
    // The atomic counter keeps names unique across threads; a relaxed increment suffices because
    // only uniqueness matters.
    static QAtomicInt counter;
    return QStringLiteral("pentad-sqlite-%1").arg(counter.fetchAndAddRelaxed(1));
}

const QString kJournalSuffixes[] = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                    QStringLiteral("-shm")};

} // namespace

SqliteConnection::SqliteConnection(const QString& path) : name_(nextConnectionName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
}

SqliteConnection::~SqliteConnection() {
    // Closing first lets removeDatabase drop a connection that is no longer open.
    database().close();
    QSqlDatabase::removeDatabase(name_);
}

bool SqliteConnection::open(QSqlError* error) {
    QSqlDatabase db = database();
    if (db.open())
        return true;
    if (error)
        *error = db.lastError();
    return false;
}

void removeSqliteFile(const QString& path) {
    // Removing a file that is not there just fails, which is ignored.
    QFile::remove(path);
    for (const QString& suffix : kJournalSuffixes)
        QFile::remove(path + suffix);
}

bool moveSqliteFile(const QString& from, const QString& to, QString* error) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    for (const QString& suffix : kJournalSuffixes) {
        // A side file left at the target belongs to the replaced file and must not pair with the
        // moved one.
        QFile::remove(to + suffix);
        if (QFile::exists(from + suffix))
            QFile::rename(from + suffix, to + suffix);
    }
    return true;
}

} // namespace pentad::store
