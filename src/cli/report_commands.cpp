/*
 * Runs the report kinds. runReport picks the kind from the first argument, parses only the options
 * that kind knows, and requires --view where the kind needs it. Each run function checks its own
 * options, then calls reportOverRange. That opens the store, works out the range for the kind's
 * range pair, and writes the table the build step makes, or prints the refusal. Trend and stats
 * charts are handed the same parsed options.
 */
#include "report_commands.h"

#include "chart_commands.h"
#include "cli_options.h"
#include "report_output.h"

#include "core/analysis/advanced_report.h"
#include "core/analysis/basic_report.h"
#include "core/analysis/cold_search.h"
#include "core/analysis/omission_report.h"
#include "core/analysis/report_catalogue.h"
#include "core/store/draw_store.h"

#include <QStringList>

#include <map>

using namespace pentad;

namespace {

const char* const kReportUsage =
    "用法：pentad-cli report basic --view CODE [--from P] [--to P] [--step N] [--positions 12345] "
    "[--csv FILE]\n"
    "      pentad-cli report omission --view CODE [--from P] [--to P] [--sort K] [--csv FILE]\n"
    "      pentad-cli report cold [--from P] [--to P] [--cool SPEC] [--csv FILE]\n"
    "      pentad-cli report advanced --view CODE [--from P] [--to P] [--csv FILE]\n"
    "      pentad-cli report trend --view CODE [--positions 12345] [--boxes 10101] "
    "[--divisor N] [--per-page N] [--csv FILE]\n"
    "      pentad-cli report stats --view CODE [--from P] [--to P] [--pair WQ] [--csv FILE]";

using Options = ReportOptions;

// Opens the store and writes the table `build` makes of the pair's range, or its refusal.
template <class Build>
int reportOverRange(CliContext& context, const Options& options, store::RangePair pair,
                    Build build) {
    // The store is opened for each report. A failed open gives the failure exit before any range
    // is worked out.
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    QString message;
    // When rangeOf fails, build is not called, and rangeOf's message is printed as the refusal.
    const auto range = rangeOf(store, pair, options, &message);
    const std::optional<analysis::Table> table =
        range ? build(store, *range, &message) : std::nullopt;
    // A build that returns no table leaves its reason in message, which then goes to refused.
    return table ? writeTable(context, options, *table) : refused(context, message);
}

// The --view code when it names a view of the panel; otherwise it says so.
std::optional<int> viewCode(CliContext& context, Options& options, app::PanelCode panel) {
    bool ok = false;
    // A non-numeric code fails toInt and is treated as unknown. A code whose view belongs to
    // another panel is refused in the same way.
    const int code = options[QStringLiteral("--view")].toInt(&ok);
    const analysis::ReportView* view = ok ? analysis::reportView(code) : nullptr;
    if (!view || view->panel != panel) {
        context.err << "未知的报表代码：" << options[QStringLiteral("--view")] << Qt::endl;
        return std::nullopt;
    }
    return code;
}

int runBasic(CliContext& context, Options& options) {
    const auto code = viewCode(context, options, app::PanelCode::GridData);
    if (!code)
        return kExitUsage;
    analysis::BasicOptions basic;
    basic.code = *code;
    bool ok = false;
    // Without --step, the default of BasicOptions stays. A given step must be an integer from 1 to
    // 20.
    if (options.contains(QStringLiteral("--step"))) {
        basic.step = options[QStringLiteral("--step")].toInt(&ok);
        if (!ok || basic.step < 1 || basic.step > 20) {
            context.err << "分析间隔应为 1 到 20。" << Qt::endl;
            return kExitUsage;
        }
    }
    if (options.contains(QStringLiteral("--positions"))) {
        // positionsOf receives the context for reporting a bad text; here only the usage exit
        // follows.
        const auto ticked = positionsOf(context, options[QStringLiteral("--positions")]);
        if (!ticked)
            return kExitUsage;
        basic.ticked = *ticked;
    }
    return reportOverRange(
        context, options, store::RangePair::Basic,
        [&](const store::DrawStore& store, const store::PeriodRange& range, QString* message) {
            return analysis::buildBasicReport(store, range, basic, message);
        });
}

int runOmission(CliContext& context, Options& options) {
    const auto code = viewCode(context, options, app::PanelCode::Miss);
    if (!code)
        return kExitUsage;
    bool ok = false;
    int sort = 0;
    if (options.contains(QStringLiteral("--sort"))) {
        sort = options[QStringLiteral("--sort")].toInt(&ok);
        // The number is cast straight to YLSortKind, so only 0 to 5 are let through.
        if (!ok || sort < 0 || sort > 5) {
            context.err << "排序方式应为 0（默认）到 5。" << Qt::endl;
            return kExitUsage;
        }
    }
    return reportOverRange(
        context, options, store::RangePair::Omission,
        [&](const store::DrawStore& store, const store::PeriodRange& range, QString*) {
            // Omission and cold reports work on the range's draws, newest first, while basic and
            // advanced reports receive the store and the range.
            const auto draws = store.range(range.from, range.to, store::Order::NewestFirst);
            return analysis::buildOmissionReport(draws, *code,
                                                 static_cast<analysis::YLSortKind>(sort));
        });
}

int runAdvanced(CliContext& context, Options& options) {
    const auto code = viewCode(context, options, app::PanelCode::Ad);
    if (!code)
        return kExitUsage;
    return reportOverRange(
        context, options, store::RangePair::Advanced,
        [&](const store::DrawStore& store, const store::PeriodRange& range, QString* message) {
            return analysis::buildAdvancedReport(store, range, *code, message);
        });
}

// SPEC: the ticked conditions as "N:text" or "N" (its default text) joined by ",", or "none".
std::optional<analysis::CoolConditions> coolConditions(const QString& spec) {
    // Starts from the default texts with every condition unticked, so only listed conditions are
    // ticked. For example, "2,4:30" ticks condition 2 with its default text and condition 4 with
    // the text "30".
    analysis::CoolConditions conditions = analysis::defaultCoolConditions();
    for (analysis::CoolCondition& condition : conditions)
        condition.ticked = false;
    if (spec == QStringLiteral("none"))
        return conditions;
    for (const QString& entry : spec.split(QLatin1Char(','))) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        bool ok = false;
        // Without a colon, indexOf gives -1 and left(-1) is the whole entry. A number outside 1 to
        // 4, or an empty entry such as one after a trailing comma, refuses the whole spec.
        const int n = entry.left(colon).toInt(&ok);
        if (!ok || n < 1 || n > 4)
            return std::nullopt;
        analysis::CoolCondition& condition = conditions[static_cast<std::size_t>(n - 1)];
        condition.ticked = true;
        if (colon >= 0)
            condition.text = entry.mid(colon + 1);
    }
    return conditions;
}

int runCold(CliContext& context, Options& options) {
    // Without --cool, the default conditions are used exactly as their defaults tick them.
    auto conditions = std::optional(analysis::defaultCoolConditions());
    if (options.contains(QStringLiteral("--cool")))
        conditions = coolConditions(options[QStringLiteral("--cool")]);
    if (!conditions) {
        context.err << "条件应写作 N:阈值 或 N（1 到 4），以逗号分隔，或 none。" << Qt::endl;
        return kExitUsage;
    }
    return reportOverRange(
        context, options, store::RangePair::Cool,
        [&](const store::DrawStore& store, const store::PeriodRange& range, QString* message) {
            const auto draws = store.range(range.from, range.to, store::Order::NewestFirst);
            return analysis::searchColdItems(draws, *conditions, message);
        });
}

} // namespace

int runReport(CliContext& context) {
    // Each kind names its run function, the options it accepts, and whether --view is required.
    struct Kind {
        int (*run)(CliContext&, Options&);
        std::vector<const char*> options;
        bool needsView;
    };
    const std::map<QString, Kind> kinds = {
        {QStringLiteral("basic"),
         {runBasic, {"--view", "--from", "--to", "--step", "--positions", "--csv"}, true}},
        {QStringLiteral("omission"),
         {runOmission, {"--view", "--from", "--to", "--sort", "--csv"}, true}},
        {QStringLiteral("cold"), {runCold, {"--from", "--to", "--cool", "--csv"}, false}},
        {QStringLiteral("advanced"), {runAdvanced, {"--view", "--from", "--to", "--csv"}, true}},
        {QStringLiteral("trend"),
         {runTrendChart,
          {"--view", "--positions", "--boxes", "--divisor", "--per-page", "--csv"},
          true}},
        {QStringLiteral("stats"),
         {runStatisticsChart, {"--view", "--from", "--to", "--pair", "--csv"}, true}},
    };
    // No arguments give an empty kind, which is not found and prints the report usage.
    const auto kind = kinds.find(context.args.value(0));
    Options options;
    QStringList known;
    if (kind != kinds.end())
        for (const char* name : kind->second.options)
            known << QString::fromLatin1(name);
    // The arguments after the kind word are parsed against that kind's options only. A failed
    // parse or a missing required --view gives the usage exit.
    if (kind == kinds.end() || !parseOptions(context.args.mid(1), known, &options) ||
        (kind->second.needsView && !options.contains(QStringLiteral("--view")))) {
        context.err << kReportUsage << Qt::endl;
        return kExitUsage;
    }
    // The options are passed as mutable because the run functions read them with operator[].
    return kind->second.run(context, options);
}
