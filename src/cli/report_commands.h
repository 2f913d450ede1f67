#pragma once

#include "cli_context.h"

// pentad-cli report basic | omission | cold | advanced | query [OPTIONS]: builds a report
// without a window and prints it tab-separated (or writes it as a table file).
int runReport(CliContext& context);

// pentad-cli print --view CODE [--from P] [--to P] --pdf FILE: the printout of a whole table
// view as a PDF file.
int runPrint(CliContext& context);
