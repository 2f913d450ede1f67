#pragma once

#include "cli_context.h"

namespace pentad::store {
class DrawStore;
}

// pentad-cli ledger [--from P] [--to P] [--csv FILE]: the bet ledger, one line per record and
// the totals (or as a table file); ledger add --period P --results FILE [--filter F.sfl]
// [--multiple M] [--late] records the bets of a result file; ledger remove ID deletes one.
int runLedger(CliContext& context);

// Settles the ledger after draws were written: prints what it settled, or why the ledger was
// refused, and never fails the command that wrote the draws. Without a ledger file, nothing.
void settleLedger(CliContext& context, const pentad::store::DrawStore& store);
