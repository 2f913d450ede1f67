#pragma once

#include "cli_context.h"

// pentad-cli report basic | omission | cold [OPTIONS]: builds a basic-analysis report, an
// omission view or the cold-state search without a window and prints it tab-separated (or
// writes it as a table file).
int runReport(CliContext& context);
