#pragma once

#include "cli_context.h"

#include "core/analysis/table.h"
#include "core/store/period_range.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

namespace pentad::store {
class DrawStore;
}

// What the report commands share: their options, the range they read, the positions they
// analyse and how a table or a refusal leaves the program.
using ReportOptions = std::map<QString, QString>;

// The report's table file with --csv, else the table on the output.
int writeTable(CliContext& context, const ReportOptions& options,
               const pentad::analysis::Table& table);

// --from and --to, each defaulting to the panel's default selection.
std::optional<pentad::store::PeriodRange> rangeOf(const pentad::store::DrawStore& store,
                                                  pentad::store::RangePair pair,
                                                  const ReportOptions& options, QString* message);

// Prints the message and answers the exit code of a refusal.
int refused(CliContext& context, const QString& message);

// --positions: the positions 1 (万) .. 5 (个) named; nothing (having said so) for another
// character.
std::optional<std::array<bool, 5>> positionsOf(CliContext& context, const QString& digits);
