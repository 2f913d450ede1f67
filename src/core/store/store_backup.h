#pragma once

#include <QSqlDatabase>
#include <QString>

// The store's one backup, Data/draws.db.bak: written before every write, offered when the
// store is refused as damaged.
namespace pentad::store {

QString backupPathOf(const QString& storePath);

// Where restoring keeps the refused file, so nothing is lost: Data/draws.db.damaged.
QString keptPathOf(const QString& storePath);

// Copies the open database (a consistent copy, through VACUUM INTO) over the backup. The
// previous backup is replaced only by a whole copy. False with the message in `error`.
bool writeBackup(const QSqlDatabase& db, const QString& storePath, QString* error);

struct RestoreResult {
    bool ok = false;
    QString message; // what was done, or why nothing was
};

// Puts the backup in place of the store (which must be closed). The backup is checked
// like any store first; the file it replaces is kept at keptPathOf().
RestoreResult restoreBackup(const QString& storePath);

} // namespace pentad::store
