#pragma once

#include "report_output.h"

// pentad-cli report query: the history query over a range. Each of --sum, --tail, --odd and
// --big ticks its condition with a field text such as "531|3,4;"; --relation all (交集, the
// default) or any (并集). Writes the result grid, then the summary lines.
int runQuery(CliContext& context, ReportOptions& options);
