#pragma once

#include "cli_context.h"

// pentad-cli backtest --filter FILE.sfl [--draws N | --from P --to P] [--prize N] [--csv FILE]:
// runs a saved filter as if before each of the newest N stored draws (30 by default) or the
// stored periods of a range, and prints one line per draw (period, drawn number, result
// count, 1 or 0 for a hit, tolerated failures, what became of the drawn number), then the
// summary. --csv saves the lines as a table file instead.
int runBacktestCommand(CliContext& context);

// pentad-cli check --results FILE [--from P] [--to P] [--prize N]: the bets of a result file
// against the drawn numbers of a period (the newest by default) or a range, with the totals.
int runCheckCommand(CliContext& context);
