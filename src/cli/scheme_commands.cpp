#include "scheme_commands.h"

#include "cli_options.h"
#include "core/analysis/table_file.h"
#include "core/filter/backtest.h"
#include "core/filter/prize_check.h"
#include "core/filter/result_file.h"
#include "core/store/draw_store.h"
#include "core/store/period_range.h"
#include "filter_commands.h"
#include "range_options.h"

using namespace pentad;

namespace {

using Options = std::map<QString, QString>;

const char* const kBacktestUsage =
    "用法：pentad-cli backtest --filter FILE.sfl [--draws N | --from "
    "P --to P] [--prize N] [--csv FILE]";
const char* const kCheckUsage =
    "用法：pentad-cli check --results FILE [--from P] [--to P] [--prize N]";

int failed(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return kExitFailed;
}

std::optional<int> prizeOf(CliContext& context, const Options& options) {
    return numberOption(context.err, options, QStringLiteral("--prize"), filter::kDefaultPrize,
                        filter::prizeError);
}

QString summaryLines(const filter::BacktestSummary& s) {
    return QStringLiteral("回测期数,%1\n中奖期数,%2\n中奖率,%3%\n平均注数,%4\n注数范围,%5-%6\n"
                          "投注金额,%7\n中奖金额,%8\n盈亏,%9\n")
        .arg(s.tested)
        .arg(s.hits)
        .arg(QString::asprintf("%.2f", 100 * s.hitRate()))
        .arg(QString::asprintf("%.2f", s.meanResults))
        .arg(s.fewestResults)
        .arg(s.mostResults)
        .arg(s.cost)
        .arg(s.prize)
        .arg(s.net());
}

} // namespace

int runBacktestCommand(CliContext& context) {
    Options options;
    const QStringList known = {QStringLiteral("--filter"), QStringLiteral("--draws"),
                               QStringLiteral("--from"),   QStringLiteral("--to"),
                               QStringLiteral("--prize"),  QStringLiteral("--csv")};
    const bool parsed = parseOptions(context.args, known, &options);
    const bool byRange =
        options.contains(QStringLiteral("--from")) || options.contains(QStringLiteral("--to"));
    if (!parsed || !options.contains(QStringLiteral("--filter")) ||
        (byRange && options.contains(QStringLiteral("--draws")))) {
        context.err << kBacktestUsage << Qt::endl;
        return kExitUsage;
    }
    const auto prize = prizeOf(context, options);
    if (!prize)
        return kExitUsage;
    filter::FilterState scheme;
    if (!openScheme(context, options[QStringLiteral("--filter")], scheme))
        return kExitFailed;
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    const auto& stored = store.newestFirst();
    if (stored.empty())
        return failed(context, QStringLiteral("没有开奖数据。"));
    // --draws asks for as many draws as are stored at most: more are refused, not cut.
    const auto draws =
        numberOption(context.err, options, QStringLiteral("--draws"), filter::BacktestRange{}.draws,
                     [&](int n) { return filter::backtestDrawsError(n, stored.size()); });
    if (!draws)
        return kExitUsage;
    filter::BacktestRange range;
    range.draws = *draws;
    if (byRange) {
        int exit = kExitOk;
        const auto periods = storedRangeOf(context, store, options,
                                           {stored.back().period, stored.front().period}, &exit);
        if (!periods)
            return exit;
        range.from = periods->from;
        range.to = periods->to;
    }
    QString error;
    const auto targets = filter::backtestTargets(stored, range, &error);
    if (targets.empty())
        return failed(context, error);
    const filter::Backtest backtest = filter::runBacktest(scheme, stored, targets, *prize);
    if (!backtest.refusal.isEmpty())
        return failed(context, backtest.refusal);
    if (const auto csv = options.find(QStringLiteral("--csv")); csv != options.end()) {
        if (!analysis::saveTableFile(filter::backtestDrawsTable(backtest), csv->second, &error))
            return failed(context, error);
    } else
        for (const filter::BacktestDraw& d : backtest.draws)
            context.out << d.period << ',' << filter::betText(d.number) << ',' << d.results << ','
                        << (d.hit ? 1 : 0) << ',' << d.failures << ',' << d.verdict() << '\n';
    context.out << '\n' << filter::kBacktestNote << '\n' << summaryLines(backtest.summary);
    context.out.flush();
    return kExitOk;
}

int runCheckCommand(CliContext& context) {
    Options options;
    const QStringList known = {QStringLiteral("--results"), QStringLiteral("--from"),
                               QStringLiteral("--to"), QStringLiteral("--prize")};
    if (!parseOptions(context.args, known, &options) ||
        !options.contains(QStringLiteral("--results"))) {
        context.err << kCheckUsage << Qt::endl;
        return kExitUsage;
    }
    const auto prize = prizeOf(context, options);
    if (!prize)
        return kExitUsage;
    QString error;
    const auto bets = filter::readResultFile(options[QStringLiteral("--results")], &error);
    if (!bets)
        return failed(context, error);
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    const auto newest = store.newestPeriod();
    if (!newest)
        return failed(context, QStringLiteral("没有开奖数据。"));
    // Without --from the range starts where it ends; without --to it ends at the newest period.
    const auto to = options.find(QStringLiteral("--to"));
    const int last =
        to != options.end() ? store::periodOfText(to->second).value_or(*newest) : *newest;
    int exit = kExitOk;
    const auto periods = storedRangeOf(context, store, options, {last, *newest}, &exit);
    if (!periods)
        return exit;
    const auto draws = store.range(periods->from, periods->to, store::Order::OldestFirst);
    const filter::PrizeCheck check = filter::checkPrizes(*bets, draws, *prize);
    context.out << filter::prizeCheckNote(check) << '\n';
    printTable(context.out, filter::prizeCheckTable(check));
    return kExitOk;
}
