#pragma once

#include "cli_context.h"

// pentad-cli calc [--periods N] [--bets N] [--start N] [--prize N] (--yield P | --halves P1,P2):
// prints the multiplied-bet plan; a scheme that cannot be planned whole exits non-zero.
int runCalc(CliContext& context);
