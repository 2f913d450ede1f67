#pragma once

#include "cli_context.h"

#include "core/analysis/table.h"
#include "core/store/draw_store.h"
#include "core/store/period_range.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

// What the report commands share: their options, the range they read, the positions they
// analyse and how a table or a refusal leaves the program.
using ReportOptions = std::map<QString, QString>;

// The table as a PDF printout with --pdf, as a table file with --csv, else on the output.
// `title` heads the printout.
int writeTable(CliContext& context, const ReportOptions& options,
               const pentad::analysis::Table& table, const QString& title);

// --from and --to over the stored periods (range_options.h), each defaulting to the pair's
// default selection.
std::optional<pentad::store::PeriodRange> pairRangeOf(CliContext& context,
                                                      const pentad::store::DrawStore& store,
                                                      pentad::store::RangePair pair,
                                                      const ReportOptions& options, int* exit);

// Prints the message and answers the exit code of a refusal.
int refused(CliContext& context, const QString& message);

// --positions: the positions 1 (万) .. 5 (个) named; nothing (having said so) for another
// character.
std::optional<std::array<bool, 5>> positionsOf(CliContext& context, const QString& digits);

// Opens the store and writes the table `build` makes of the pair's range, or its refusal.
template <class Build>
int reportOverRange(CliContext& context, const ReportOptions& options,
                    pentad::store::RangePair pair, const QString& title, Build build) {
    pentad::store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    int exit = kExitOk;
    const auto range = pairRangeOf(context, store, pair, options, &exit);
    if (!range)
        return exit;
    QString message;
    const std::optional<pentad::analysis::Table> table = build(store, *range, &message);
    return table ? writeTable(context, options, *table, title) : refused(context, message);
}
