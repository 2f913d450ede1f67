#pragma once

#include "cli_context.h"

// pentad-cli import FILE: adds the draws of a text or CSV file to the store.
int runImport(CliContext& context);
// pentad-cli draws: prints the stored draws oldest first, in the layout import reads;
// draws add PERIOD DIGITS [--force] / set PERIOD DIGITS / remove PERIOD enter a new draw
// (a gap after the newest stored period only with --force), correct or remove a stored one.
int runDraws(CliContext& context);
// pentad-cli restore: puts the backup Data/draws.db.bak in place of the store, keeping the
// refused file as Data/draws.db.damaged.
int runRestore(CliContext& context);
