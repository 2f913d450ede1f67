#pragma once

#include "report_output.h"

// pentad-cli report trend | stats: a trend chart of the newest draws or a statistics chart of
// a range as comma-separated points (core/chart/chart_csv.h), or the digit-relation table.
int runTrendChart(CliContext& context, ReportOptions& options);
int runStatisticsChart(CliContext& context, ReportOptions& options);
