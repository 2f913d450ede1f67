#pragma once

#include "cli_context.h"

// pentad-cli download [--server 1|2|feed] [--url BASE] [--timeout SECONDS]: fetches the draws
// after the newest stored period and stores them; a time-out or a refused answer changes
// nothing and exits non-zero.
int runDownload(CliContext& context);
