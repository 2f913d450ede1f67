#pragma once

#include <QSqlError>
#include <QString>

// The outcome of opening the draw store, typed so a caller can act on it: wait and retry a
// locked store, offer the backup for a damaged one.
namespace pentad::store {

enum class StoreStatus {
    Opened,
    Unavailable, // not a file, a folder that cannot be made, no access, no room to create it
    Locked,      // another program holds a lock beyond the bounded wait
    Damaged,     // not a database, SQLite's check failed, our table missing or not ours
    OddRow,      // a row our table's constraints would have refused (written by another tool)
};

struct StoreOpening {
    StoreStatus status = StoreStatus::Opened;
    QString finding; // what was found, without the file name ("期号应为……")
    QString message; // the whole message for the user, naming the file
    bool backupExists = false;

    bool ok() const { return status == StoreStatus::Opened; }
    // Refused as damaged while a backup exists: offer "恢复备份" (restoreBackup, then open).
    bool canRestore() const {
        return (status == StoreStatus::Damaged || status == StoreStatus::OddRow) && backupExists;
    }
};

// "开奖数据文件正被其他程序使用：…，请稍后重试。", for opening and writing alike.
QString lockedMessage(const QString& path);

// A refusal of the store at `path` with the user's message for it.
StoreOpening refusedStore(StoreStatus status, const QString& path, const QString& finding);

// The refusal an SQLite error stands for: locked, damaged, or else unavailable.
StoreOpening refusedForError(const QSqlError& error, const QString& path);

} // namespace pentad::store
