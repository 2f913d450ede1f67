#pragma once

#include "cli_context.h"

// pentad-cli backtest --filter FILE.sfl [--draws N | --from P --to P] [--prize N] [--csv FILE]
// [--cost] [--plan yield:P [--start M] [--cap YUAN]]:
// runs a saved filter as if before each of the newest N stored draws (30 by default) or the
// stored periods of a range, and prints one line per draw (period, drawn number, result
// count, 1 or 0 for a hit, tolerated failures, what became of the drawn number), then the
// summary. --csv saves the lines as a table file instead. --cost adds what each unit cost
// (条件代价), --plan the money replayed with the calculator's rule (资金回放).
int runBacktestCommand(CliContext& context);

// pentad-cli compare --filter A.sfl --filter B.sfl ... [--draws N | --from P --to P]
// [--prize N] [--ensemble] [--csv FILE]: 2 to 8 saved filters backtested before the same
// draws, one line per scheme against chance (方案对比); --ensemble adds a line per ensemble
// "至少 m 个" (方案组合). --csv saves the table as a table file instead.
int runCompareCommand(CliContext& context);

// pentad-cli check --results FILE [--from P] [--to P] [--prize N]: the bets of a result file
// against the drawn numbers of a period (the newest by default) or a range, with the totals.
int runCheckCommand(CliContext& context);
