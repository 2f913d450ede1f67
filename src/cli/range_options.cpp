/*
 * Turns --from and --to into a period range of a draw store. Given bounds must be stored periods,
 * and absent ones take the caller's defaults. An empty store, a missing bound without a default,
 * or a reversed order is refused with a message and an exit code.
 */
#include "range_options.h"

#include "cli_options.h"

using namespace pentad;

namespace {

const QString kFrom = QStringLiteral("--from");
const QString kTo = QStringLiteral("--to");

// The first bound given that is not a stored period, told on the error stream; false then.
bool givenBoundsAreStored(CliContext& context, const store::DrawStore& store,
                          const std::map<QString, QString>& options) {
    // --from is checked before --to, so only the first bad bound is named.
    for (const QString& name : {kFrom, kTo}) {
        const auto given = options.find(name);
        if (given == options.end())
            continue;
        // Text that is not a period and a period without a stored draw get different messages.
        const auto period = store::periodOfText(given->second);
        if (period && store.contains(*period))
            continue;
        context.err << refusedValue(name, given->second,
                                    period ? QStringLiteral("没有这一期的开奖数据。")
                                           : QStringLiteral("期号应为七位数字。"))
                    << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

std::optional<store::PeriodRange> storedRangeOf(CliContext& context, const store::DrawStore& store,
                                                const std::map<QString, QString>& options,
                                                const RangeDefaults& defaults, int* exit) {
    *exit = kExitUsage;
    // The exit code starts as the usage one, so every refusal except the empty store reports a
    // usage error.
    if (!givenBoundsAreStored(context, store, options))
        return std::nullopt;
    // A given bound has already passed the check above, so periodOfText succeeds. An absent one
    // takes the default, which may be nothing.
    const auto bound = [&](const QString& name, std::optional<int> fallback) {
        const auto given = options.find(name);
        return given != options.end() ? store::periodOfText(given->second) : fallback;
    };
    const auto from = bound(kFrom, defaults.from);
    const auto to = bound(kTo, defaults.to);
    // This check comes after the given bounds. On an empty store, a given --from is therefore
    // refused as not stored with exit 2, and only default bounds reach the failure exit.
    if (store.newestFirst().empty()) {
        context.err << QStringLiteral("没有开奖数据。") << Qt::endl;
        *exit = kExitFailed;
        return std::nullopt;
    }
    if (!from || !to) {
        context.err << (!from ? QStringLiteral("请用 --from 给出起始期号。")
                              : QStringLiteral("请用 --to 给出终止期号。"))
                    << Qt::endl;
        return std::nullopt;
    }
    if (*from > *to) {
        context.err << QStringLiteral("起始期号 %1 晚于终止期号 %2。").arg(*from).arg(*to)
                    << Qt::endl;
        return std::nullopt;
    }
    *exit = kExitOk;
    return store::PeriodRange{*from, *to};
}
