/*
 * Settles a record against a draw and converts a record's bets and scheme to and from the text
 * kept in storage.
 */
#include "core/ledger/ledger_record.h"

#include "core/filter/filter_file.h"
#include "core/filter/result_file.h"

#include <algorithm>

namespace pentad::ledger {

// Wins count how often the drawn number is listed. For bets {12345, 12345, 67890}, draw 12345,
// multiple 3 and a prize of 10, wins is 2 and the prize is 60, computed in long long.
Settlement settlementOf(const LedgerRecord& record, std::optional<int> drawn, int prizePerBet) {
    if (!drawn)
        return {};
    const int wins = static_cast<int>(std::count(record.bets.begin(), record.bets.end(), *drawn));
    return {drawn, wins, static_cast<long long>(prizePerBet) * record.multiple * wins};
}

QString betsText(const std::vector<int>& bets) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(bets.size()));
    for (int bet : bets)
        texts << filter::betText(bet);
    return texts.join(u' ');
}

std::optional<std::vector<int>> betsOfText(const QString& text) {
    std::vector<int> bets;
    // Splits on single spaces keeping empty parts, so an empty text or a doubled space fails the
    // five-digit test and gives nothing.
    for (const QStringView part : QStringView(text).split(u' ')) {
        const bool fiveDigits =
            part.size() == 5 &&
            std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!fiveDigits)
            return std::nullopt;
        bets.push_back(part.toInt());
    }
    return bets;
}

QString schemeTextOf(const filter::FilterState& scheme) {
    return filter::filterFileLines(scheme).join(u'\n');
}

// The lines are applied on top of the default filter state; if they do not apply, the result is
// nothing.
std::optional<filter::FilterState> schemeOf(const LedgerRecord& record) {
    if (record.schemeText.isEmpty())
        return std::nullopt;
    filter::FilterState scheme = filter::defaultFilterState();
    if (!filter::applyFilterFileLines(scheme, record.schemeText.split(u'\n')))
        return std::nullopt;
    return scheme;
}

} // namespace pentad::ledger
