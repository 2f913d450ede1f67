#pragma once

#include "cli_context.h"

// pentad-cli overlap --mode all|any|diff|atleast:K FILE... [--results OUT] [--period P]
// [--counts]: combines the bets of result files (交集, 并集, 差集 of the first file, or in at
// least K files) and prints the numbers ascending, with --counts beside each the number of
// files holding it; --results writes them as a result file instead (the report layout, for a
// name without ".txt", heads them with the bet period --period or the files name).
int runOverlapCommand(CliContext& context);
