#pragma once

#include "core/analysis/table.h"
#include "core/ledger/ledger_record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The ledger as the window, the table file, the printout and the command line show it: the
// records a period range and a scheme name select, one row each, and the totals.
namespace pentad::ledger {

struct LedgerSelection {
    std::optional<int> from; // periods from..to, both ends included
    std::optional<int> to;
    QString scheme; // empty: every scheme
};

std::vector<LedgerRecord> selectRecords(const std::vector<LedgerRecord>& records,
                                        const LedgerSelection& selection);

// The scheme names of the records, each once, in the order of their first record.
QStringList schemeNames(const std::vector<LedgerRecord>& records);

struct LedgerTotals {
    int records = 0;
    int pending = 0;
    long long stake = 0;       // of every record
    long long drawnStake = 0;  // of the records already drawn
    long long winningBets = 0; // with their multiples
    long long prize = 0;
    long long net() const { return prize - drawnStake; } // of the drawn records
};

LedgerTotals totalsOf(const std::vector<LedgerRecord>& records);

// "共 5 条记录（待开奖 1 条）：投注金额 300 元，奖金 100000 元，已开奖盈亏 99760 元"
QString totalsText(const LedgerTotals& totals);

// 编号, 期号, 方案, 注数, 倍数, 投注金额, 开奖号码 (待开奖 while not drawn), 中奖, 奖金, 盈亏,
// 补录, 记入时间; one row per record in the order given, then the row 合计.
analysis::Table ledgerTable(const std::vector<LedgerRecord>& records);

} // namespace pentad::ledger
