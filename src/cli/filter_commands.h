#pragma once

#include "cli_context.h"

#include "core/filter/filter_state.h"

#include <vector>

// pentad-cli filter --filter FILE.sfl [--with-failures] [--results FILE] [--steps]: runs a
// saved filter over the candidate space with the draws of the store and prints one bet per
// line in result order (with --with-failures: the bet, a tab, its tolerated failures).
// --results limits the candidates to the bets of a result file (根据结果). --steps prints the
// step counts of the scheme (条件统计) instead of the bets.
int runFilterCommand(CliContext& context);

// Reads a filter file into `state` (from the defaults); prints the reason when it fails, and
// the lines it ignored when it is read.
bool openScheme(CliContext& context, const QString& path, pentad::filter::FilterState& state);

// Reads the filter files (one scheme each, in order), then opens the draw store; prints the
// reason and returns false at the first that fails.
bool openSchemesAndStore(CliContext& context, const QStringList& paths,
                         std::vector<pentad::filter::FilterState>& schemes,
                         pentad::store::DrawStore& store);
