/*
 * Settles every ledger record against the stored draws. A map from period to drawn number is
 * built, a settlement is worked out for each record, and only the records whose settlement differs
 * from the stored one are handed to one `LedgerStore::settle` write.
 */
#include "core/ledger/settlement.h"

#include "core/filter/backtest.h"

#include <unordered_map>

namespace pentad::ledger {

std::optional<SettleReport> settleLedger(LedgerStore& ledger,
                                         std::span<const store::Draw> newestFirst, int prizePerBet,
                                         QString* error) {
    std::unordered_map<int, int> drawnNumbers;
    // `emplace` keeps the first draw seen for a period, so if a period appears twice in the
    // newest-first list, the first one listed is used.
    for (const store::Draw& draw : newestFirst)
        drawnNumbers.emplace(draw.period, draw.number());
    SettleReport report;
    std::vector<std::pair<qint64, Settlement>> changed;
    for (const LedgerRecord& record : ledger.records()) {
        const auto it = drawnNumbers.find(record.period);
        // A record whose period has no draw is settled with no drawn number, so a record whose
        // draw has gone becomes pending again.
        const Settlement settlement = settlementOf(
            record, it == drawnNumbers.end() ? std::nullopt : std::optional(it->second),
            prizePerBet);
        ++(settlement.drawn ? report.drawn : report.pending);
        // A record whose settlement is already up to date is left out, so settling twice in a row
        // writes nothing the second time.
        if (settlement != record.settlement)
            changed.emplace_back(record.id, settlement);
    }
    // The count is taken before the write but is returned only if the write succeeds; when nothing
    // changed, no write is made and no backup is staged.
    report.changed = static_cast<int>(changed.size());
    if (!changed.empty() && !ledger.settle(changed, error))
        return std::nullopt;
    return report;
}

QString settleReportText(const SettleReport& report) {
    // A report with no changes gives an empty text, even when it counts drawn or pending records.
    if (report.changed == 0)
        return {};
    return QStringLiteral("投注记录：结算 %1 条（已开奖 %2 条，待开奖 %3 条）。")
        .arg(report.changed)
        .arg(report.drawn)
        .arg(report.pending);
}

int ledgerPrize(int configured) {
    // A configured prize that `filter::prizeError` finds fault with is replaced by
    // `filter::kDefaultPrize`; any other value is used as it is.
    return filter::prizeError(configured).isEmpty() ? configured : filter::kDefaultPrize;
}

} // namespace pentad::ledger
