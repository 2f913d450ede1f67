/*
 * Checks and writes ledger records. recordBets finds the request period's draw and the newest
 * stored period, and asks refusalOf whether to refuse. It then builds the record, with the
 * scheme's text and a digest of the draws its history rows see, settles it if the period is
 * already drawn, and hands it to LedgerStore::add. historyDepth and historyDigest are also used by
 * the backtest comparison to detect a later change in the history.
 */
#include "core/ledger/ledger_entry.h"

#include "core/filter/catalogue.h"
#include "core/filter/condition_compiler.h"
#include "core/filter/filter_request.h"
#include "core/filter/result_file.h"

#include <QCryptographicHash>

#include <algorithm>

namespace pentad::ledger {

namespace {

// Appended to both refusals of a past period that was not marked 补录.
const QString kLateHint =
    QStringLiteral("开奖前的投注记录不能再记入；如是开奖后补记，请选择“补录”。");

// Why the request cannot be recorded, or nothing.
QString refusalOf(const RecordRequest& request, std::optional<int> drawn,
                  std::optional<int> newest) {
    // The checks run in order, and the first failing one is the reply.
    if (!store::isValidPeriod(request.period))
        return QStringLiteral("期号 %1 不是有效的期号。").arg(request.period);
    if (request.bets.empty())
        return QStringLiteral("没有可记入的投注号码。");
    if (request.bets.size() > static_cast<std::size_t>(kMaxBets))
        return QStringLiteral("一条投注记录最多 %1 注。").arg(kMaxBets);
    // Each bet must fit in five digits, from 0 to 99999.
    if (std::any_of(request.bets.begin(), request.bets.end(),
                    [](int bet) { return bet < 0 || bet > 99999; }))
        return QStringLiteral("投注号码应为五位数字。");
    if (request.multiple < 1 || request.multiple > kMaxMultiple)
        return QStringLiteral("倍数 %1 无效，倍数应为 1 到 %2。")
            .arg(request.multiple)
            .arg(kMaxMultiple);
    // The length is measured after simplified(), which is also the form stored as the name.
    if (request.schemeName.simplified().size() > kMaxSchemeNameLength)
        return QStringLiteral("方案名称不能超过 %1 个字。").arg(kMaxSchemeNameLength);
    // A period counts as past if it is drawn, or if it is not later than the newest stored period
    // even though its own draw is missing. A period the store skipped below the newest still needs
    // 补录.
    const bool past = drawn || (newest && request.period <= *newest);
    if (past && !request.late)
        return drawn ? QStringLiteral("第 %1 期已经开奖（开奖号码 %2），")
                               .arg(request.period)
                               .arg(filter::betText(*drawn)) +
                           kLateHint
                     : QStringLiteral("第 %1 期不晚于已保存的最新一期 %2，")
                               .arg(request.period)
                               .arg(*newest) +
                           kLateHint;
    // 补录 is accepted only for past periods.
    if (!past && request.late)
        return QStringLiteral("第 %1 期还没有开奖，不能补录。").arg(request.period);
    return {};
}

// The stake is bets × kBetPrice × multiple. The draw and prize part is added only for a record
// that is already settled.
QString recordedMessage(const LedgerRecord& r) {
    QString message =
        QStringLiteral("已记入投注记录：第 %1 期，方案“%2”，%3 注 × %4 倍，投注金额 %5 元")
            .arg(r.period)
            .arg(r.schemeName)
            .arg(r.bets.size())
            .arg(r.multiple)
            .arg(r.stake());
    if (r.late)
        message += QStringLiteral("（补录）");
    if (r.drawn())
        message += QStringLiteral("；开奖号码 %1，中奖 %2 注，奖金 %3 元")
                       .arg(filter::betText(*r.settlement.drawn))
                       .arg(r.winningBets())
                       .arg(r.settlement.prize);
    return message + QStringLiteral("。");
}

} // namespace

// Compiles the scheme and takes the largest Window value among its History checks, clamped to
// between 0 and kMaxHistoryWindow. A result of 0 means the scheme has no history rows.
int historyDepth(const filter::FilterState& scheme) {
    int depth = 0;
    for (const filter::Check& check : filter::compileFilter(scheme).checks)
        if (check.row && check.row->syntax == filter::Syntax::History)
            depth = std::max(
                depth,
                filter::comboValue(scheme, check.row->control(filter::ControlRole::Window)->name));
    return std::clamp(depth, 0, filter::kMaxHistoryWindow);
}

QString historyDigest(int depth, std::span<const store::Draw> newestFirst) {
    // A depth larger than the store takes every draw. With depth 0 nothing is hashed, so every
    // history gives the same digest.
    const std::size_t taken = std::min(newestFirst.size(), static_cast<std::size_t>(depth));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const store::Draw& draw : newestFirst.first(taken))
        hash.addData(QStringLiteral("%1:%2;").arg(draw.period).arg(draw.number()).toLatin1());
    return QString::fromLatin1(hash.result().toHex());
}

RecordOutcome recordBets(LedgerStore& ledger, const RecordRequest& request,
                         std::span<const store::Draw> newestFirst, int prizePerBet,
                         const QDateTime& now) {
    const auto at = std::find_if(newestFirst.begin(), newestFirst.end(),
                                 [&](const store::Draw& d) { return d.period == request.period; });
    const std::optional<int> drawn =
        at == newestFirst.end() ? std::nullopt : std::optional(at->number());
    // The newest period is the front of the span, which relies on newest-first order.
    const std::optional<int> newest =
        newestFirst.empty() ? std::nullopt : std::optional(newestFirst.front().period);
    if (const QString refusal = refusalOf(request, drawn, newest); !refusal.isEmpty())
        return {std::nullopt, refusal};

    LedgerRecord record;
    record.period = request.period;
    record.schemeName = request.schemeName.simplified();
    // An empty or all-blank name is stored as kUnnamedScheme.
    if (record.schemeName.isEmpty())
        record.schemeName = kUnnamedScheme;
    record.bets = request.bets;
    record.multiple = request.multiple;
    record.late = request.late;
    record.recordedAt = now;
    record.historyNewest = newest;
    // The scheme text and digest are kept only when the request carries a scheme. Without one,
    // schemeText stays empty and schemeOf later gives nothing. The digest covers the first draws
    // of the whole store as it stands now.
    if (request.scheme) {
        record.schemeText = schemeTextOf(*request.scheme);
        record.historyDigest = historyDigest(historyDepth(*request.scheme), newestFirst);
    }
    // The record is settled at once only when the period's draw is stored; otherwise the
    // settlement stays empty.
    record.settlement = settlementOf(record, drawn, prizePerBet);
    QString error;
    // On failure, the store's error text becomes the outcome's message.
    const auto id = ledger.add(record, &error);
    if (!id)
        return {std::nullopt, error};
    return {id, recordedMessage(record)};
}

} // namespace pentad::ledger
