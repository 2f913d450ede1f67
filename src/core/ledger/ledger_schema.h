#pragma once

#include "core/ledger/ledger_record.h"
#include "core/store/store_opening.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>

// The ledger file's table and its version (PRAGMA user_version), so a later version can add
// columns without losing a record and an older program refuses a newer file.
namespace pentad::ledger {

inline const QString kLedgerFileNoun = QStringLiteral("投注记录文件");
inline constexpr int kLedgerVersion = 1;

// The statements that make a new ledger file: the table and the version.
QStringList ledgerSchema();

// Checks the version and the table of a file that passed SQLite's check; opened when all is
// well, else the refusal naming `path`.
store::StoreOpening checkLedgerFile(const QSqlDatabase& db, const QString& path);

// The columns every statement reads, in the order recordOfRow takes them.
QString recordColumns();

// A row of the table as a record; nothing, with what is wrong in `finding`, for a row the
// table's checks would have refused.
std::optional<LedgerRecord> recordOfRow(const QSqlQuery& row, QString* finding);

} // namespace pentad::ledger
