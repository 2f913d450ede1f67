#pragma once

#include "core/ledger/ledger_store.h"
#include "core/store/draw.h"

#include <QString>

#include <optional>
#include <span>

// Settling the ledger whenever draws come in: every record of a drawn period gets its drawn
// number, its wins and its prize; a corrected draw settles its records again, and a record
// whose draw is gone (a restored history) is 待开奖 again.
namespace pentad::ledger {

struct SettleReport {
    int changed = 0; // records whose settlement was written
    int drawn = 0;   // records of a drawn period
    int pending = 0; // records still waiting for their draw
};

// Settles every record against the draws (`newestFirst`, the whole store) at a prize per bet,
// writing the records whose settlement changed in one write (none: nothing is written).
// Nothing, with the reason in `error`, when the write fails.
std::optional<SettleReport> settleLedger(LedgerStore& ledger,
                                         std::span<const store::Draw> newestFirst, int prizePerBet,
                                         QString* error);

// "投注记录：已结算 2 条，待开奖 1 条。" for a report that changed something, else empty.
QString settleReportText(const SettleReport& report);

// The prize per bet of the settings, or the default when it lies outside the calculator's
// range.
int ledgerPrize(int configured);

} // namespace pentad::ledger
