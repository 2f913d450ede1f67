#pragma once

#include "core/store/store_opening.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The table Lottery5: the statements that make a new store file, and checking a file that
// exists.
namespace pentad::store {

// The table of a new store file, empty.
QStringList storeSchema();

// Checks our table, with exactly its columns, in a file that passed SQLite's check. Opened
// when all is well, else the refusal.
StoreOpening checkStoreTable(const QSqlDatabase& db, const QString& path);

} // namespace pentad::store
