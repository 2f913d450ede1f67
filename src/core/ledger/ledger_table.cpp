/*
 * Turns ledger records into what the user sees: a selection by period range and scheme, the list
 * of scheme names, the summed totals and a display table with one row per record and a final 合计
 * row. The `Column` values index the table's cells and must follow the order of the headers passed
 * to `analysis::Table` in `ledgerTable`. Records not yet drawn count toward the total stake but
 * are kept out of the profit and loss.
 */
#include "core/ledger/ledger_table.h"

#include "core/filter/result_file.h"

namespace pentad::ledger {

namespace {

constexpr analysis::Rgb kWinColour = 0xFF0000;
constexpr analysis::Rgb kLossColour = 0x008000;
constexpr analysis::Rgb kPendingColour = 0x808080;

// Cell indices in header order; adding or moving a column means changing both this enum and the
// header list in `ledgerTable`.
enum Column {
    kId,
    kPeriod,
    kScheme,
    kBets,
    kMultiple,
    kStake,
    kDrawn,
    kWins,
    kPrize,
    kNet,
    kLate,
    kRecordedAt
};

// 盈亏 in red for a gain, in green for a loss.
void setNet(analysis::Table& table, int row, long long net) {
    analysis::Cell& cell = table.cell(row, kNet);
    cell.text = QString::number(net);
    // A net of zero keeps the default colour.
    if (net != 0)
        cell.foreground = net > 0 ? kWinColour : kLossColour;
}

} // namespace

std::vector<LedgerRecord> selectRecords(const std::vector<LedgerRecord>& records,
                                        const LedgerSelection& selection) {
    std::vector<LedgerRecord> selected;
    // Both period bounds are inclusive and each is checked only when set; an empty scheme name
    // matches every record, and the records are copied in the order given.
    for (const LedgerRecord& r : records)
        if ((!selection.from || r.period >= *selection.from) &&
            (!selection.to || r.period <= *selection.to) &&
            (selection.scheme.isEmpty() || r.schemeName == selection.scheme))
            selected.push_back(r);
    return selected;
}

QStringList schemeNames(const std::vector<LedgerRecord>& records) {
    QStringList names;
    // A linear `contains` check keeps only the first occurrence of each name, so the list follows
    // the order in which names first appear; an empty name is listed like any other.
    for (const LedgerRecord& r : records)
        if (!names.contains(r.schemeName))
            names << r.schemeName;
    return names;
}

LedgerTotals totalsOf(const std::vector<LedgerRecord>& records) {
    LedgerTotals t;
    for (const LedgerRecord& r : records) {
        ++t.records;
        t.stake += r.stake();
        // A pending record adds to the total stake and to `pending`, but not to `drawnStake`, the
        // winning bets or the prize.
        if (!r.drawn()) {
            ++t.pending;
            continue;
        }
        // `net()` is prize minus `drawnStake`, so stakes still waiting for a draw are not counted
        // as a loss: a stake of 300 with 60 of it pending and a prize of 100000 gives a net of
        // 100000 − 240 = 99760.
        t.drawnStake += r.stake();
        t.winningBets += r.winningBets();
        t.prize += r.settlement.prize;
    }
    return t;
}

QString totalsText(const LedgerTotals& t) {
    return QStringLiteral(
               "共 %1 条记录（待开奖 %2 条）：投注金额 %3 元，奖金 %4 元，已开奖盈亏 %5 元")
        .arg(t.records)
        .arg(t.pending)
        .arg(t.stake)
        .arg(t.prize)
        .arg(t.net());
}

analysis::Table ledgerTable(const std::vector<LedgerRecord>& records) {
    analysis::Table table({{QStringLiteral("编号"), 40},
                           {QStringLiteral("期号"), 64},
                           {QStringLiteral("方案"), 120},
                           {QStringLiteral("注数"), 48},
                           {QStringLiteral("倍数"), 40},
                           {QStringLiteral("投注金额"), 64},
                           {QStringLiteral("开奖号码"), 64},
                           {QStringLiteral("中奖"), 40},
                           {QStringLiteral("奖金"), 72},
                           {QStringLiteral("盈亏"), 72},
                           {QStringLiteral("补录"), 40},
                           {QStringLiteral("记入时间"), 130}});
    for (const LedgerRecord& r : records) {
        const int row = table.addRow();
        table.setText(row, kId, QString::number(r.id));
        table.setText(row, kPeriod, QString::number(r.period));
        table.setText(row, kScheme, r.schemeName);
        table.setText(row, kBets, QString::number(r.bets.size()));
        table.setText(row, kMultiple, QString::number(r.multiple));
        table.setText(row, kStake, QString::number(r.stake()));
        table.setText(row, kLate, r.late ? QStringLiteral("补录") : QString());
        table.setText(row, kRecordedAt, r.recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        // A pending row shows 待开奖 in the pending colour and leaves 中奖, 奖金 and 盈亏 empty.
        if (!r.drawn()) {
            table.setText(row, kDrawn, QStringLiteral("待开奖"));
            table.cell(row, kDrawn).foreground = kPendingColour;
            continue;
        }
        table.setText(row, kDrawn, filter::betText(*r.settlement.drawn));
        // The count shown is `winningBets()`, but the highlight depends on the stored
        // `settlement.wins` being above zero.
        table.setText(row, kWins, QString::number(r.winningBets()));
        if (r.settlement.wins > 0) {
            table.cell(row, kWins).foreground = kWinColour;
            table.cell(row, kWins).bold = true;
        }
        table.setText(row, kPrize, QString::number(r.settlement.prize));
        setNet(table, row, r.net());
    }
    const LedgerTotals t = totalsOf(records);
    const int row = table.addRow();
    table.setText(row, kId, QStringLiteral("合计"));
    // `LedgerTotals` has no bet count, so the 注数 of the 合计 row is summed here separately; 倍数,
    // 开奖号码, 补录 and 记入时间 stay empty in that row.
    long long bets = 0;
    for (const LedgerRecord& r : records)
        bets += static_cast<long long>(r.bets.size());
    table.setText(row, kBets, QString::number(bets));
    table.setText(row, kStake, QString::number(t.stake));
    table.setText(row, kWins, QString::number(t.winningBets));
    table.setText(row, kPrize, QString::number(t.prize));
    setNet(table, row, t.net());
    // Every cell of the 合计 row is bold, the empty ones included.
    for (int c = 0; c < table.columnCount(); ++c)
        table.cell(row, c).bold = true;
    return table;
}

} // namespace pentad::ledger
