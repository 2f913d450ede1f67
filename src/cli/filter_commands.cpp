/*
 * Runs the filter command and opens scheme files for callers through openScheme and
 * openSchemesAndStore. A run reads its flags, opens the .sfl scheme into a FilterRequest, may load
 * a result file so that those bets are filtered, and attaches the stored history newest first. It
 * then prints the scheme's steps, or runs the filter and prints each passing bet, adding its
 * failure count under --with-failures. Any file or store problem is printed and exits failed, and
 * a bad argument list exits with the usage code.
 */
#include "filter_commands.h"

#include "cli_options.h"
#include "core/filter/filter_file.h"
#include "core/filter/filter_request.h"
#include "core/filter/result_file.h"
#include "core/filter/scheme_steps.h"
#include "core/store/draw_store.h"

using namespace pentad;

namespace {

const char* const kFilterUsage =
    "用法：pentad-cli filter --filter FILE.sfl [--with-failures] [--results FILE] [--steps]";

struct FilterOptions {
    QString filterFile;
    QString resultsFile;
    bool withFailures = false;
    bool steps = false;
};

// Flags may come in any order. --filter or --results without a following value falls to the
// refusal, a repeated one keeps the last value, and --filter is required.
std::optional<FilterOptions> parseFilterOptions(const QStringList& args) {
    FilterOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--with-failures"))
            options.withFailures = true;
        else if (a == QStringLiteral("--steps"))
            options.steps = true;
        else if (a == QStringLiteral("--filter") && i + 1 < args.size())
            options.filterFile = args[++i];
        else if (a == QStringLiteral("--results") && i + 1 < args.size())
            options.resultsFile = args[++i];
        else
            return std::nullopt;
    }
    if (options.filterFile.isEmpty())
        return std::nullopt;
    return options;
}

} // namespace

bool openScheme(CliContext& context, const QString& path, filter::FilterState& state) {
    // Reset to defaults first, so settings the file does not give keep their default values.
    state = filter::defaultFilterState();
    QString error;
    QStringList ignored;
    if (!filter::openFilterFile(path, state, &error, &ignored)) {
        context.err << error << Qt::endl;
        return false;
    }
    // The lines the desktop program names in its notice.
    if (!ignored.isEmpty())
        context.err << path << QStringLiteral("：") << filter::ignoredLinesText(ignored)
                    << Qt::endl;
    return true;
}

bool openSchemesAndStore(CliContext& context, const QStringList& paths,
                         std::vector<filter::FilterState>& schemes, store::DrawStore& store) {
    // One state per path. Opening stops at the first scheme that fails, without opening the store,
    // and leaves the earlier ones filled.
    schemes.resize(static_cast<std::size_t>(paths.size()));
    for (qsizetype k = 0; k < paths.size(); ++k)
        if (!openScheme(context, paths[k], schemes[static_cast<std::size_t>(k)]))
            return false;
    return openStore(context, store);
}

int runFilterCommand(CliContext& context) {
    const auto options = parseFilterOptions(context.args);
    if (!options) {
        context.err << kFilterUsage << Qt::endl;
        return kExitUsage;
    }
    filter::FilterRequest request;
    if (!openScheme(context, options->filterFile, request.state))
        return kExitFailed;
    QString error;
    if (!options->resultsFile.isEmpty()) {
        const auto bets = filter::readResultFile(options->resultsFile, &error);
        if (!bets) {
            context.err << error << Qt::endl;
            return kExitFailed;
        }
        // With byResults set, the bets read from the file are filtered.
        request.byResults = true;
        request.results = *bets;
    }
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    // The history is taken after the store opens and goes into the request before any refusal
    // check.
    request.draws = filter::historyOf(store.newestFirst());
    // --steps prints the plan's steps in place of a run, but only after refusalOf has nothing
    // against the request.
    if (options->steps) {
        if (const QString refusal = filter::refusalOf(request); !refusal.isEmpty()) {
            context.err << refusal << Qt::endl;
            return kExitFailed;
        }
        printTable(context.out,
                   filter::schemeStepsTable(filter::schemeSteps(filter::planOf(request))));
        return kExitOk;
    }
    const filter::FilterOutcome outcome = filter::runFilterRequest(request);
    if (!outcome.refusal.isEmpty()) {
        context.err << outcome.refusal << Qt::endl;
        return kExitFailed;
    }
    // One bet per line. Under --with-failures its failure count follows after a comma.
    for (const filter::FilterResult& r : outcome.run.results) {
        context.out << filter::betText(r.number);
        if (options->withFailures)
            context.out << ',' << r.failures;
        context.out << '\n';
    }
    context.out.flush();
    return kExitOk;
}
