#pragma once

#include "core/filter/filter_state.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// One record of the bet ledger "投注记录": the bets a player bought for one period, with the
// scheme that made them, and what they won once the period is drawn.
namespace pentad::ledger {

// The name of a record whose scheme has none (no filter file opened or saved).
inline const QString kUnnamedScheme = QStringLiteral("未命名方案");

inline constexpr int kBetPrice = 2; // yuan
inline constexpr int kMaxMultiple = 99;
inline constexpr int kMaxBets = 100000;
inline constexpr int kMaxSchemeNameLength = 40;

// What a drawn period gave a record. A record without a draw yet is 待开奖.
struct Settlement {
    std::optional<int> drawn; // the drawn number, absent while the period is not drawn
    int wins = 0;             // listings of the drawn number among the bets
    long long prize = 0;      // prize per bet x multiple x wins

    friend bool operator==(const Settlement&, const Settlement&) = default;
};

struct LedgerRecord {
    qint64 id = 0;
    int period = 0;
    QString schemeName;
    QString schemeText;    // the scheme in the filter-file layout, one line per '\n'; empty: none
    std::vector<int> bets; // as listed: a bet listed k times was bought k times
    int multiple = 1;
    bool late = false; // 补录: recorded when the period was already drawn
    QDateTime recordedAt;
    std::optional<int> historyNewest; // the newest stored period when it was recorded
    QString historyDigest;            // the draws the scheme's history rows saw then
    Settlement settlement;

    long long stake() const { return static_cast<long long>(bets.size()) * kBetPrice * multiple; }
    bool drawn() const { return settlement.drawn.has_value(); }
    // Winning bets counted with the multiple (中奖注数).
    long long winningBets() const { return static_cast<long long>(settlement.wins) * multiple; }
    long long net() const { return settlement.prize - stake(); }
};

// What the period's draw gives the record at a prize per bet.
Settlement settlementOf(const LedgerRecord& record, std::optional<int> drawn, int prizePerBet);

// The bets as stored: five-digit numbers separated by spaces, in listed order.
QString betsText(const std::vector<int>& bets);
// The bets of a stored text; nothing when any part is not a five-digit number.
std::optional<std::vector<int>> betsOfText(const QString& text);

// The scheme as stored, and back; nothing when the record has none or its text is not one.
QString schemeTextOf(const filter::FilterState& scheme);
std::optional<filter::FilterState> schemeOf(const LedgerRecord& record);

} // namespace pentad::ledger
