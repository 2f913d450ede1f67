#pragma once

#include "core/store/store_opening.h"

#include <QSqlDatabase>
#include <QString>

// The table Lottery5: creating a new store file with it, and checking a file that exists.
namespace pentad::store {

// Creates the file with an empty table. The file is built beside its place and moved in
// only when whole, so a failure (a full disk) leaves nothing behind. False with the
// reason (without the file name) in `finding`.
bool createStoreFile(const QString& path, QString* finding);

// Checks an existing file before anything is written to it: SQLite's quick check, then our
// table with exactly its columns. Opened when all is well, else the refusal.
StoreOpening checkStoreFile(const QSqlDatabase& db, const QString& path);

} // namespace pentad::store
