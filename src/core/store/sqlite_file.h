#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// SQLite files through Qt Sql: a connection that cleans up after itself, and the moves of
// whole database files (with their journals) that creating, backing up and restoring need.
namespace pentad::store {

// How long a statement waits for another program's lock before giving up.
inline constexpr int kBusyWaitMs = 2000;

// A connection of its own name to one file, removed again with its owner.
class SqliteConnection {
  public:
    explicit SqliteConnection(const QString& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file (SQLite creates it when missing); false with the reason in `error`.
    bool open(QSqlError* error);
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

  private:
    QString name_;
};

// Removes a database file and the journal files SQLite may have left beside it.
void removeSqliteFile(const QString& path);

// Moves `from` over `to` in one step (the old `to`, if any, is replaced); a journal of
// `from` moves along so it stays with its file. False with the system's reason in `error`.
bool moveSqliteFile(const QString& from, const QString& to, QString* error);

} // namespace pentad::store
