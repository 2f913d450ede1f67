/*
 * Sets a scheme's ledger records beside a backtest of the scheme saved in its newest record, and
 * explains each mismatch. compareWithBacktest picks the scheme's records and recovers the filter
 * state from the one with the highest id. It splits the records into drawn and pending by looking
 * up each period in the store, and runs one backtest over the distinct drawn periods. It then
 * pairs every drawn record with the backtest's draw for its period. comparisonTable and
 * comparisonNote only render the result; their totals come from the BacktestComparison sums, which
 * add over `records`.
 */
#include "core/ledger/backtest_comparison.h"

#include "core/filter/result_file.h"
#include "core/ledger/ledger_entry.h"

#include <algorithm>
#include <numeric>

namespace pentad::ledger {

namespace {

// Only the scheme and the reason are set: records stay empty and pending stays 0, so every sum is
// 0 and comparisonNote returns the refusal alone.
BacktestComparison refused(const QString& scheme, const QString& why) {
    BacktestComparison comparison;
    comparison.scheme = scheme;
    comparison.refusal = why;
    return comparison;
}

// Adds value(c) over all records, starting from 0 as a long long, and gives 0 for no records. A
// bool returned by `value` adds 0 or 1, and that is how the hit and differing counts are made.
template <class Value> long long sumOf(const std::vector<ComparedRecord>& records, Value value) {
    return std::accumulate(records.begin(), records.end(), 0LL,
                           [&](long long sum, const ComparedRecord& c) { return sum + value(c); });
}

QString hitText(bool hit) {
    return hit ? QStringLiteral("中") : QStringLiteral("未中");
}

// The draws stored before `period`, newest first.
std::span<const store::Draw> drawsBefore(std::span<const store::Draw> newestFirst, int period) {
    // Relies on newest-first order: the first draw older than `period` starts the run of all older
    // draws. With periods 105, 104, 103 and period 104, `at` is 103 and the span is {103}; if no
    // draw is older, the span is empty.
    const auto at = std::find_if(newestFirst.begin(), newestFirst.end(),
                                 [period](const store::Draw& d) { return d.period < period; });
    return newestFirst.subspan(static_cast<std::size_t>(at - newestFirst.begin()));
}

} // namespace

// Counts records with at least one winning bet, not the number of winning bets.
int BacktestComparison::liveHits() const {
    return static_cast<int>(sumOf(records, [](const ComparedRecord& c) { return c.liveHit(); }));
}

int BacktestComparison::backtestHits() const {
    return static_cast<int>(sumOf(records, [](const ComparedRecord& c) { return c.backtestHit; }));
}

long long BacktestComparison::liveBets() const {
    return sumOf(records, [](const ComparedRecord& c) { return c.liveBets; });
}

long long BacktestComparison::backtestBets() const {
    return sumOf(records, [](const ComparedRecord& c) { return c.backtestBets; });
}

int BacktestComparison::differing() const {
    return static_cast<int>(
        sumOf(records, [](const ComparedRecord& c) { return !c.difference.isEmpty(); }));
}

// An empty optional means the store held no draws when the record was written, since recordBets
// stores the newest period then, or nothing.
QString historyChangedText(std::optional<int> newestWhenRecorded) {
    return newestWhenRecorded
               ? QStringLiteral("开奖历史已变动：记入时最新一期为 %1").arg(*newestWhenRecorded)
               : QStringLiteral("开奖历史已变动：记入时没有开奖数据");
}

BacktestComparison compareWithBacktest(const std::vector<LedgerRecord>& records,
                                       const QString& scheme,
                                       std::span<const store::Draw> newestFirst) {
    // Records belong to the scheme by exact name match.
    std::vector<const LedgerRecord*> ofScheme;
    for (const LedgerRecord& r : records)
        if (r.schemeName == scheme)
            ofScheme.push_back(&r);
    if (ofScheme.empty())
        return refused(scheme, QStringLiteral("没有方案“%1”的投注记录。").arg(scheme));
    // The newest record is the one with the highest id, not the latest period; its scheme is
    // backtested for every record of the scheme.
    const LedgerRecord* latest = *std::max_element(
        ofScheme.begin(), ofScheme.end(),
        [](const LedgerRecord* a, const LedgerRecord* b) { return a->id < b->id; });
    const auto state = schemeOf(*latest);
    // schemeOf gives nothing when the record saved no scheme text or the text does not apply, so a
    // scheme last recorded from a result file cannot be backtested.
    if (!state)
        return refused(scheme, QStringLiteral("方案“%1”的最近一条记录没有保存过滤条件（记入的是结果"
                                              "文件），无法回测。")
                                   .arg(scheme));

    BacktestComparison comparison;
    comparison.scheme = scheme;
    std::vector<store::Draw> targets;
    std::vector<std::pair<const LedgerRecord*, store::Draw>> drawn;
    // A record whose period is not in the store counts as pending. Several records may share a
    // period: `drawn` keeps each of them, while `targets` gets the period only once.
    for (const LedgerRecord* r : ofScheme) {
        const auto at = std::find_if(newestFirst.begin(), newestFirst.end(),
                                     [r](const store::Draw& d) { return d.period == r->period; });
        if (at == newestFirst.end()) {
            ++comparison.pending;
            continue;
        }
        drawn.emplace_back(r, *at);
        if (std::none_of(targets.begin(), targets.end(),
                         [&](const store::Draw& d) { return d.period == at->period; }))
            targets.push_back(*at);
    }
    if (drawn.empty())
        return refused(scheme, QStringLiteral("方案“%1”的记录都还没有开奖。").arg(scheme));
    // The distinct drawn periods are sorted ascending before the single backtest over the whole
    // store.
    std::sort(targets.begin(), targets.end(),
              [](const store::Draw& a, const store::Draw& b) { return a.period < b.period; });
    const filter::Backtest backtest =
        filter::runBacktest(*state, newestFirst, targets, filter::kDefaultPrize);
    if (!backtest.refusal.isEmpty())
        return refused(scheme, backtest.refusal);

    // The depth comes from the newest record's scheme and is used to recompute each record's
    // history digest below.
    const int depth = historyDepth(*state);
    for (const auto& [record, draw] : drawn) {
        // The match is taken as found: every drawn record's period was put into `targets`, so the
        // backtest holds a draw for it.
        const auto& tested = *std::find_if(
            backtest.draws.begin(), backtest.draws.end(),
            [p = draw.period](const filter::BacktestDraw& d) { return d.period == p; });
        ComparedRecord c;
        c.id = record->id;
        c.period = record->period;
        c.drawn = draw.number();
        // Live bets are the listed bets, repeats included, without the multiple, so they compare
        // directly with the backtest's result count.
        c.liveBets = static_cast<int>(record->bets.size());
        // Live wins are recounted against the store's draw now, at kDefaultPrize, rather than read
        // from the stored settlement.
        c.liveWins = settlementOf(*record, c.drawn, filter::kDefaultPrize).wins;
        c.backtestBets = tested.results;
        c.backtestHit = tested.hit;
        // The reasons are tried in order: first a scheme text that differs from the newest
        // record's, then a history digest that differs from the draws now stored before the period
        // (only when the scheme has history rows), and otherwise another grid. For example, 120
        // live bets against 118 in the backtest, with the same text and depth 0, gives kOtherGrid.
        if (c.liveBets != c.backtestBets || c.liveHit() != c.backtestHit) {
            if (record->schemeText != latest->schemeText)
                c.difference = kSchemeChanged;
            else if (depth > 0 && record->historyDigest !=
                                      historyDigest(depth, drawsBefore(newestFirst, c.period)))
                c.difference = historyChangedText(record->historyNewest);
            else
                c.difference = kOtherGrid;
        }
        comparison.records.push_back(std::move(c));
    }
    return comparison;
}

analysis::Table comparisonTable(const BacktestComparison& comparison) {
    analysis::Table table({{QStringLiteral("期号"), 64},
                           {QStringLiteral("开奖号码"), 64},
                           {QStringLiteral("记录注数"), 64},
                           {QStringLiteral("回测注数"), 64},
                           {QStringLiteral("记录中奖"), 64},
                           {QStringLiteral("回测中奖"), 64},
                           {QStringLiteral("差异"), 320}});
    // The rows follow the order of comparison.records.
    for (const ComparedRecord& c : comparison.records) {
        const int row = table.addRow();
        table.setText(row, 0, QString::number(c.period));
        table.setText(row, 1, filter::betText(c.drawn));
        table.setText(row, 2, QString::number(c.liveBets));
        table.setText(row, 3, QString::number(c.backtestBets));
        table.setText(row, 4, hitText(c.liveHit()));
        table.setText(row, 5, hitText(c.backtestHit));
        table.setText(row, 6, c.difference);
        // Only rows with a difference get a coloured difference cell.
        if (!c.difference.isEmpty())
            table.cell(row, 6).foreground = 0xFF0000;
    }
    // In the total row, column 1 stays empty, and the hit columns count records with a hit.
    const int row = table.addRow();
    table.setText(row, 0, QStringLiteral("合计"));
    table.setText(row, 2, QString::number(comparison.liveBets()));
    table.setText(row, 3, QString::number(comparison.backtestBets()));
    table.setText(row, 4, QString::number(comparison.liveHits()));
    table.setText(row, 5, QString::number(comparison.backtestHits()));
    table.setText(row, 6, QStringLiteral("%1 条不一致").arg(comparison.differing()));
    return table;
}

QString comparisonNote(const BacktestComparison& comparison) {
    // A refusal replaces the whole note.
    if (!comparison.refusal.isEmpty())
        return comparison.refusal;
    QString note = QStringLiteral("方案“%1”：对照 %2 条记录，%3 条不一致")
                       .arg(comparison.scheme)
                       .arg(comparison.records.size())
                       .arg(comparison.differing());
    // The pending count is added only when some records are still waiting for their draw.
    if (comparison.pending > 0)
        note += QStringLiteral("，另有 %1 条记录待开奖").arg(comparison.pending);
    return note + QStringLiteral("。回测使用该方案最近一条记录的过滤条件，") +
           filter::kBacktestNote;
}

} // namespace pentad::ledger
