/*
 * Runs the backtest, compare and check commands. Each one parses its options from context.args,
 * reads --prize through prizeOf and opens the filter files and the draw store. It then picks the
 * draws to test with targetsOf (backtest, compare) or storedRangeOf (check) and hands them to the
 * filter or lab calculations. Results go to a table file with --csv, or to the output as
 * comma-separated lines and tables. Bad arguments end with kExitUsage; data and file problems are
 * printed on the error stream and end with kExitFailed.
 */
#include "scheme_commands.h"

#include "cli_options.h"
#include "core/analysis/table_file.h"
#include "core/filter/backtest.h"
#include "core/filter/prize_check.h"
#include "core/filter/result_file.h"
#include "core/lab/condition_cost.h"
#include "core/lab/ensemble.h"
#include "core/lab/money_replay.h"
#include "core/lab/scheme_compare.h"
#include "core/store/draw_store.h"
#include "core/store/period_range.h"
#include "filter_commands.h"
#include "range_options.h"

#include <QFileInfo>

using namespace pentad;

namespace {

using Options = std::map<QString, QString>;

const char* const kBacktestUsage =
    "用法：pentad-cli backtest --filter FILE.sfl [--draws N | --from "
    "P --to P] [--prize N] [--csv FILE] [--cost] [--plan yield:P [--start M] [--cap YUAN]]";
const char* const kCompareUsage =
    "用法：pentad-cli compare --filter A.sfl --filter B.sfl ... [--draws N | --from P --to P] "
    "[--prize N] [--ensemble] [--csv FILE]";
const char* const kCheckUsage =
    "用法：pentad-cli check --results FILE [--from P] [--to P] [--prize N]";

int failed(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return kExitFailed;
}

// Defaults to filter::kDefaultPrize when --prize is absent. filter::prizeError decides which
// values are refused.
std::optional<int> prizeOf(CliContext& context, const Options& options) {
    return numberOption(context.err, options, QStringLiteral("--prize"), filter::kDefaultPrize,
                        filter::prizeError);
}

// Nine name,value lines. The hit rate is a percentage with two decimals: hitRate 0.125 prints
// 12.50%.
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

// The money replay --plan yield:P [--start M] [--cap YUAN] asks for, in `rule` (nothing
// without --plan); false, having said why, when a value is refused.
bool replayRuleOf(CliContext& context, const Options& options, int prize,
                  std::optional<lab::ReplayRule>* rule) {
    const auto plan = options.find(QStringLiteral("--plan"));
    // Without --plan, a --start or --cap has nothing to apply to, so its presence returns false
    // and the caller prints the usage. In either case `rule` is left untouched.
    if (plan == options.end())
        return !options.contains(QStringLiteral("--start")) &&
               !options.contains(QStringLiteral("--cap"));
    const QString prefix = QStringLiteral("yield:");
    bool ok = false;
    lab::ReplayRule wanted;
    wanted.prize = prize;
    // Takes the text after the prefix, so "yield:7" gives 7. Both the number and the prefix must
    // hold, so "yield:abc" and "gain:7" are refused alike.
    wanted.percent = plan->second.mid(prefix.size()).toInt(&ok);
    if (!ok || !plan->second.startsWith(prefix)) {
        context.err << QStringLiteral("资金回放应写作 yield:P（P 为预期收益率的百分数）：%1")
                           .arg(plan->second)
                    << Qt::endl;
        return false;
    }
    // The defaults are the values ReplayRule already holds, so an absent --start or --cap keeps
    // them. Each value is written back through its pointer into `wanted`.
    for (const auto& [name, value] :
         {std::pair("--start", &wanted.startMultiple), std::pair("--cap", &wanted.cap)}) {
        // The range is the rule's to check, with the calculator's own words.
        const auto number = numberOption(context.err, options, QLatin1String(name), *value,
                                         [](int) { return QString(); });
        if (!number)
            return false;
        *value = *number;
    }
    // The rule is judged only once every field is filled in.
    if (const QString error = lab::replayRuleError(wanted); !error.isEmpty()) {
        context.err << error << Qt::endl;
        return false;
    }
    *rule = wanted;
    return true;
}

// What each unit cost: a heading line and a line per unit.
void printUnitCosts(CliContext& context, const filter::Backtest& backtest) {
    // The blank line separates this table from the summary lines printed just before.
    context.out << '\n';
    printTable(context.out, lab::unitCostTable(lab::unitCosts(backtest)));
}

// The money replayed: a heading line and a line per draw, then the summary as name,value
// lines.
void printMoneyReplay(CliContext& context, const filter::Backtest& backtest,
                      const lab::ReplayRule& rule) {
    const lab::MoneyReplay replay = lab::replayMoney(backtest, rule);
    context.out << '\n';
    printTable(context.out, lab::replayDrawsTable(replay));
    printTable(context.out, lab::replaySummaryTable(replay), false);
}

// The draws the span options name (--draws N, or --from and --to, both stored periods); nothing,
// having said why, when they name none, with `*exit` the exit code.
std::optional<std::vector<store::Draw>> targetsOf(CliContext& context, const Options& options,
                                                  const store::DrawStore& store, int* exit) {
    const auto& stored = store.newestFirst();
    // An empty store fails with kExitFailed before any span option is read.
    if (stored.empty()) {
        context.err << "没有开奖数据。" << Qt::endl;
        *exit = kExitFailed;
        return std::nullopt;
    }
    *exit = kExitUsage;
    // --draws asks for as many draws as are stored at most: more are refused, not cut.
    const auto draws =
        numberOption(context.err, options, QStringLiteral("--draws"), filter::BacktestRange{}.draws,
                     [&](int n) { return filter::backtestDrawsError(n, stored.size()); });
    if (!draws)
        return std::nullopt;
    filter::BacktestRange range;
    range.draws = *draws;
    // Both callers forbid --draws together with --from/--to, so range.draws keeps its default
    // here. Because `stored` is newest first, back() is the oldest period and serves as the
    // default start.
    if (options.contains(QStringLiteral("--from")) || options.contains(QStringLiteral("--to"))) {
        const auto periods = storedRangeOf(context, store, options,
                                           {stored.back().period, stored.front().period}, exit);
        if (!periods)
            return std::nullopt;
        range.from = periods->from;
        range.to = periods->to;
    }
    QString error;
    // When the span matches no draws, backtestTargets answers an empty list and sets `error`. That
    // is treated as a data failure, not a usage error.
    auto targets = filter::backtestTargets(stored, range, &error);
    if (targets.empty()) {
        context.err << error << Qt::endl;
        *exit = kExitFailed;
        return std::nullopt;
    }
    return targets;
}

// The rows of the comparison: the schemes named after their files, then the ensembles.
std::vector<lab::SchemeFigures> comparisonRows(const lab::SchemeComparison& comparison,
                                               const QStringList& files) {
    // Scheme k is named by the base name of files[k], so plans/hot.v2.sfl gives "hot.v2". This
    // relies on comparison.schemes keeping the order of `files`.
    std::vector<lab::SchemeFigures> rows;
    for (std::size_t k = 0; k < comparison.schemes.size(); ++k)
        rows.push_back(lab::schemeFigures(
            QFileInfo(files[static_cast<qsizetype>(k)]).completeBaseName(), comparison.schemes[k]));
    // Ensemble m is read at index m-1, so the names run ensembleName(1), ensembleName(2), and so
    // on.
    for (std::size_t m = 1; m <= comparison.ensemble.size(); ++m)
        rows.push_back(
            lab::schemeFigures(lab::ensembleName(static_cast<int>(m)), comparison.ensemble[m - 1]));
    return rows;
}

} // namespace

// --cost is taken out of args by takeFlag before parseOptions, which is why it is not in the known
// list. The usage, prize and replay checks all come before any file or the store is opened.
int runBacktestCommand(CliContext& context) {
    Options options;
    const bool cost = takeFlag(context.args, QStringLiteral("--cost"));
    const QStringList known = {
        QStringLiteral("--filter"), QStringLiteral("--draws"), QStringLiteral("--from"),
        QStringLiteral("--to"),     QStringLiteral("--prize"), QStringLiteral("--csv"),
        QStringLiteral("--plan"),   QStringLiteral("--start"), QStringLiteral("--cap")};
    const bool parsed = parseOptions(context.args, known, &options);
    const bool byRange =
        options.contains(QStringLiteral("--from")) || options.contains(QStringLiteral("--to"));
    // --filter is required, and --draws cannot be combined with --from or --to.
    if (!parsed || !options.contains(QStringLiteral("--filter")) ||
        (byRange && options.contains(QStringLiteral("--draws")))) {
        context.err << kBacktestUsage << Qt::endl;
        return kExitUsage;
    }
    const auto prize = prizeOf(context, options);
    if (!prize)
        return kExitUsage;
    std::optional<lab::ReplayRule> replay;
    if (!replayRuleOf(context, options, *prize, &replay)) {
        context.err << kBacktestUsage << Qt::endl;
        return kExitUsage;
    }
    std::vector<filter::FilterState> schemes;
    store::DrawStore store;
    // Exactly one file is passed, so after a successful open schemes.front() is that file's
    // scheme.
    if (!openSchemesAndStore(context, {options[QStringLiteral("--filter")]}, schemes, store))
        return kExitFailed;
    const filter::FilterState& scheme = schemes.front();
    int exit = kExitOk;
    const auto targets = targetsOf(context, options, store, &exit);
    if (!targets)
        return exit;
    const filter::Backtest backtest =
        filter::runBacktest(scheme, store.newestFirst(), *targets, *prize, {}, 0,
                            cost ? filter::SwitchedOff::Count : filter::SwitchedOff::Skip);
    // A non-empty refusal means the run was rejected; nothing of it is printed.
    if (!backtest.refusal.isEmpty())
        return failed(context, backtest.refusal);
    QString error;
    // With --csv only the per-draw lines go to the file. The note, summary, unit costs and replay
    // below still go to the output.
    if (const auto csv = options.find(QStringLiteral("--csv")); csv != options.end()) {
        if (!analysis::saveTableFile(filter::backtestDrawsTable(backtest), csv->second, &error))
            return failed(context, error);
    } else
        for (const filter::BacktestDraw& d : backtest.draws)
            context.out << d.period << ',' << filter::betText(d.number) << ',' << d.results << ','
                        << (d.hit ? 1 : 0) << ',' << d.failures << ',' << d.verdict() << '\n';
    context.out << '\n' << filter::kBacktestNote << '\n' << summaryLines(backtest.summary);
    if (cost)
        printUnitCosts(context, backtest);
    if (replay)
        printMoneyReplay(context, backtest, *replay);
    // Flushed explicitly because the lines above end in '\n' rather than Qt::endl.
    context.out.flush();
    return kExitOk;
}

// --filter is repeatable here: it is taken with takeRepeated, and --ensemble with takeFlag, before
// parseOptions reads the rest.
int runCompareCommand(CliContext& context) {
    QStringList files;
    const bool filesRead = takeRepeated(context.args, QStringLiteral("--filter"), &files);
    const bool ensemble = takeFlag(context.args, QStringLiteral("--ensemble"));
    Options options;
    const QStringList known = {QStringLiteral("--draws"), QStringLiteral("--from"),
                               QStringLiteral("--to"), QStringLiteral("--prize"),
                               QStringLiteral("--csv")};
    const bool parsed = parseOptions(context.args, known, &options);
    const bool byRange =
        options.contains(QStringLiteral("--from")) || options.contains(QStringLiteral("--to"));
    if (!filesRead || !parsed || (byRange && options.contains(QStringLiteral("--draws")))) {
        context.err << kCompareUsage << Qt::endl;
        return kExitUsage;
    }
    // Both bounds are inclusive. The count is checked before any file is opened, and the refusal
    // prints the allowed range, the actual count and the usage.
    if (files.size() < lab::kFewestSchemes || files.size() > lab::kMostSchemes) {
        context.err << QStringLiteral("方案对比需要 %1 到 %2 个过滤条件文件，现有 %3 个。")
                           .arg(lab::kFewestSchemes)
                           .arg(lab::kMostSchemes)
                           .arg(files.size())
                    << '\n'
                    << kCompareUsage << Qt::endl;
        return kExitUsage;
    }
    const auto prize = prizeOf(context, options);
    if (!prize)
        return kExitUsage;
    std::vector<filter::FilterState> schemes;
    store::DrawStore store;
    if (!openSchemesAndStore(context, files, schemes, store))
        return kExitFailed;
    int exit = kExitOk;
    const auto targets = targetsOf(context, options, store, &exit);
    if (!targets)
        return exit;
    const lab::SchemeComparison comparison =
        lab::compareSchemes(schemes, store.newestFirst(), *targets, *prize, ensemble);
    // comparison.refused holds the index of the refused scheme, which selects the file name that
    // prefixes the message.
    if (comparison.refused)
        return failed(context, files[static_cast<qsizetype>(*comparison.refused)] +
                                   QStringLiteral("：") + comparison.refusal);
    const analysis::Table table = lab::comparisonTable(comparisonRows(comparison, files));
    QString error;
    // Unlike backtest, --csv here replaces the whole printed output.
    if (const auto csv = options.find(QStringLiteral("--csv")); csv != options.end()) {
        if (!analysis::saveTableFile(table, csv->second, &error))
            return failed(context, error);
    } else
        printTable(context.out, table);
    return kExitOk;
}

// Only --results is required. The results file is read before the store is opened.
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
    // newestPeriod is empty when the store holds no draws.
    const auto newest = store.newestPeriod();
    if (!newest)
        return failed(context, QStringLiteral("没有开奖数据。"));
    // Without --from the range starts where it ends; without --to it ends at the newest period.
    const auto to = options.find(QStringLiteral("--to"));
    // A --to that periodOfText cannot read falls back to the newest period for the default start
    // only. storedRangeOf still receives the options and decides whether that text is refused.
    const int last =
        to != options.end() ? store::periodOfText(to->second).value_or(*newest) : *newest;
    int exit = kExitOk;
    const auto periods = storedRangeOf(context, store, options, {last, *newest}, &exit);
    if (!periods)
        return exit;
    // The prize check gets the chosen span's draws oldest first.
    const auto draws = store.range(periods->from, periods->to, store::Order::OldestFirst);
    const filter::PrizeCheck check = filter::checkPrizes(*bets, draws, *prize);
    context.out << filter::prizeCheckNote(check) << '\n';
    printTable(context.out, filter::prizeCheckTable(check));
    return kExitOk;
}
