#pragma once

#include "cli_context.h"

// pentad-cli tune --filter F.sfl [--train-draws N] [--test-draws N]
//   [--target PERCENT | --lift-under BETS] [--knobs tolerance,vote,values:和值,跨度]
//   [--budget N] [--seed S] [--out BEST.sfl] [--csv FILE]
// 方案优化: the variants found on the training span, each backtested over both spans.
int runTuneCommand(CliContext& context);
