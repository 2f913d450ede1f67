/*
 * Settles a list of bets against drawn periods and presents the outcome as a table and a sentence.
 * checkPrizes first counts how many times each number is listed. For each draw it then looks up
 * how many listings match the drawn number, charging 2 per listing and paying prizePerBet per
 * matching listing. prizeCheckTable and prizeCheckNote only read the PrizeCheck that checkPrizes
 * returns.
 */
#include "core/filter/prize_check.h"

#include <algorithm>
#include <unordered_map>

namespace pentad::filter {

PrizeCheck checkPrizes(const std::vector<int>& bets, std::span<const store::Draw> draws,
                       int prizePerBet) {
    PrizeCheck check;
    check.bets = static_cast<int>(bets.size());
    // Maps each number to how often it is listed; bets {12345, 12345, 7} give {12345: 2, 7: 1}, so
    // repeated is 3 - 2 = 1.
    std::unordered_map<int, int> times;
    for (int bet : bets)
        ++times[bet];
    check.repeated = check.bets - static_cast<int>(times.size());
    for (const store::Draw& d : draws) {
        PrizePeriod p;
        p.period = d.period;
        p.drawn = d.number();
        const auto it = times.find(p.drawn);
        // A number listed twice wins twice: with 12345 listed twice and drawn, wins is 2 and prize
        // is 2 × prizePerBet.
        p.wins = it == times.end() ? 0 : it->second;
        // Every period costs 2 per listing, repeats included, whatever was drawn.
        p.cost = 2LL * check.bets;
        p.prize = static_cast<long long>(p.wins) * prizePerBet;
        check.cost += p.cost;
        check.prize += p.prize;
        check.periods.push_back(p);
    }
    return check;
}

analysis::Table prizeCheckTable(const PrizeCheck& check) {
    analysis::Table table({{QStringLiteral("期号"), 64},
                           {QStringLiteral("开奖号码"), 64},
                           {QStringLiteral("中奖注数"), 64},
                           {QStringLiteral("投注金额"), 64},
                           {QStringLiteral("中奖金额"), 64},
                           {QStringLiteral("盈亏"), 64}});
    const auto add = [&table](const QString& period, const QString& drawn, int wins, long long cost,
                              long long prize) {
        const int row = table.addRow();
        table.setText(row, 0, period);
        table.setText(row, 1, drawn);
        table.setText(row, 2, QString::number(wins));
        table.setText(row, 3, QString::number(cost));
        table.setText(row, 4, QString::number(prize));
        table.setText(row, 5, QString::number(prize - cost));
    };
    int wins = 0;
    for (const PrizePeriod& p : check.periods) {
        // The drawn number is padded with leading zeros to five characters, so 42 shows as 00042.
        add(QString::number(p.period), QStringLiteral("%1").arg(p.drawn, 5, 10, QLatin1Char('0')),
            p.wins, p.cost, p.prize);
        wins += p.wins;
    }
    // The totals row has no drawn number; its wins sum the periods, and the lambda derives its
    // profit as check.prize - check.cost.
    add(QStringLiteral("合计"), QString(), wins, check.cost, check.prize);
    return table;
}

QString prizeCheckNote(const PrizeCheck& check) {
    QString note =
        QStringLiteral("共 %1 注，每期投注 %2 元。").arg(check.bets).arg(2LL * check.bets);
    // The sentence about repeats is added only when some number is listed more than once.
    if (check.repeated > 0)
        note +=
            QStringLiteral("其中 %1 注重复列出：重复的号码按列出的次数购买，中奖时也按次数计奖。")
                .arg(check.repeated);
    return note;
}

} // namespace pentad::filter
