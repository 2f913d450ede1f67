#pragma once

#include "core/store/sqlite_file.h"
#include "core/store/store_opening.h"

#include <QString>
#include <QStringList>

#include <memory>

// Opening the SQLite file of a store (the draws, the bet ledger) the one careful way: a file
// that is missing or empty is ours to make; any other is opened as it is and checked before
// anything is written to it, so a refused file is left byte for byte.
namespace pentad::store {

// Opens `path` into `connection`. A missing or empty file is made with the statements of
// `schema`, built beside its place and moved in only when whole (a full disk leaves nothing
// behind); any other file must pass SQLite's quick check. What is refused is named with
// `noun` ("开奖数据文件") and `connection` is left empty; the store's own tables are the
// caller's to check.
StoreOpening openSqliteStore(const QString& path, const QString& noun, const QStringList& schema,
                             std::unique_ptr<SqliteConnection>& connection);

} // namespace pentad::store
