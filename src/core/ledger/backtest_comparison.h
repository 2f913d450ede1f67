#pragma once

#include "core/analysis/table.h"
#include "core/filter/backtest.h"
#include "core/ledger/ledger_record.h"
#include "core/store/draw.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// 回测对照: the records of one scheme beside the backtest of that scheme over the same drawn
// periods, so a player sees whether the live record kept to what the backtest promised. The
// scheme backtested is the one of the scheme's latest record; where a record and the
// backtest differ, the reason is told: the scheme was changed since, another grid was
// recorded, or the draws before the period are not those the scheme saw when it was recorded.
namespace pentad::ledger {

struct ComparedRecord {
    qint64 id = 0;
    int period = 0;
    int drawn = 0;
    int liveBets = 0;
    int liveWins = 0; // listings of the drawn number
    int backtestBets = 0;
    bool backtestHit = false;
    QString difference; // empty when the record and the backtest agree

    bool liveHit() const { return liveWins > 0; }
};

struct BacktestComparison {
    QString scheme;
    QString refusal;                     // why there is nothing to compare
    std::vector<ComparedRecord> records; // the drawn records, by period
    int pending = 0;                     // the scheme's records still waiting for their draw

    int liveHits() const;
    int backtestHits() const;
    long long liveBets() const;
    long long backtestBets() const;
    int differing() const;
};

// The reasons a record and the backtest differ.
inline const QString kSchemeChanged = QStringLiteral("方案已修改：记入时的过滤条件与现在的不同");
inline const QString kOtherGrid = QStringLiteral("记入的不是该方案的过滤结果");
// "开奖历史已变动：记入时最新一期为 2024006"
QString historyChangedText(std::optional<int> newestWhenRecorded);

// Compares the records named `scheme` among `records` with the backtest of the scheme of its
// latest record over the draws (`newestFirst`, the whole store).
BacktestComparison compareWithBacktest(const std::vector<LedgerRecord>& records,
                                       const QString& scheme,
                                       std::span<const store::Draw> newestFirst);

// One row per drawn record (期号, 开奖号码, 记录注数, 回测注数, 记录中奖, 回测中奖, 差异) and the
// row 合计 (the bets and the hits of each side); and what to say above it.
analysis::Table comparisonTable(const BacktestComparison& comparison);
QString comparisonNote(const BacktestComparison& comparison);

} // namespace pentad::ledger
