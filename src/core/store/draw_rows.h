#pragma once

#include "core/store/draw.h"

#include <QSqlQuery>
#include <QString>

#include <optional>

// Rows of Lottery5 as draws. A store written by another tool may lack our constraints and
// hold a text period, a period of ten digits or a digit 12: such a row is not a draw.
namespace pentad::store {

// The draw of the query's current row (ItemNo, WNo, QNo, BNo, SNo, GNo), or nothing with
// `finding` saying which row and what is wrong with it.
std::optional<Draw> drawOfRow(const QSqlQuery& row, QString* finding);

// The finding for a period stored twice.
QString repeatedPeriodFinding(int period);

} // namespace pentad::store
