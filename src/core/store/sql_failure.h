#pragma once

#include <QSqlError>
#include <QString>

// What an SQLite error means to the user: SQLite's own words only follow a Chinese reason.
namespace pentad::store {

enum class SqlFailure { Locked, Damaged, Other };

SqlFailure classify(const QSqlError& error);

// "磁盘已满（database or disk is full Unable to commit transaction）"
QString sqlReason(const QSqlError& error);

} // namespace pentad::store
