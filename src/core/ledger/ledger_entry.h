#pragma once

#include "core/filter/filter_state.h"
#include "core/ledger/ledger_store.h"
#include "core/store/draw.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// Recording bets in the ledger: what a record must hold, and the rule that keeps a record
// made after the draw from passing for one made before it.
namespace pentad::ledger {

struct RecordRequest {
    int period = 0;
    QString schemeName;                        // empty: 未命名方案
    std::optional<filter::FilterState> scheme; // as it stood; none for the bets of a file alone
    std::vector<int> bets;                     // as listed, repeats included
    int multiple = 1;
    bool late = false; // 补录
};

struct RecordOutcome {
    std::optional<qint64> id; // set when the record was written
    QString message;          // what was recorded, or why not
};

// Writes the record. A period that is drawn, or not later than the newest stored one, takes
// 补录 (`late`), and 补录 takes such a period; a late record of a drawn period is settled at
// once. `newestFirst` is the whole store: the newest period, the draw of the period and the
// history the scheme saw now are taken from it.
RecordOutcome recordBets(LedgerStore& ledger, const RecordRequest& request,
                         std::span<const store::Draw> newestFirst, int prizePerBet,
                         const QDateTime& now);

// How many of the latest draws the scheme's history rows look at (its deepest window).
int historyDepth(const filter::FilterState& scheme);

// The first `depth` draws of `newestFirst` as a digest: two histories with the same digest at
// a scheme's depth give the scheme the same results.
QString historyDigest(int depth, std::span<const store::Draw> newestFirst);

} // namespace pentad::ledger
