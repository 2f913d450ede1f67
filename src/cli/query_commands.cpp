/*
 * Builds a history query from the report options and runs it over the query range. The summary
 * lines are printed after the table only when the report succeeded. Conditions are added in the
 * fixed order sum, tail, odd, big. An unknown --relation is refused before the store is opened.
 */
#include "query_commands.h"

#include "core/analysis/history_query.h"

using namespace pentad;

namespace {

std::optional<analysis::HistoryQuery> queryOf(const ReportOptions& options) {
    analysis::HistoryQuery query;
    // A condition is added only when its option is given, so giving none leaves the query without
    // conditions.
    const std::pair<const char*, analysis::QueryQuantity> conditions[] = {
        {"--sum", analysis::QueryQuantity::Sum},
        {"--tail", analysis::QueryQuantity::Tail},
        {"--odd", analysis::QueryQuantity::OddCount},
        {"--big", analysis::QueryQuantity::BigCount},
    };
    for (const auto& [name, quantity] : conditions) {
        const auto given = options.find(QString::fromLatin1(name));
        if (given != options.end())
            query.conditions.push_back({quantity, given->second});
    }
    const QString relation = options.contains(QStringLiteral("--relation"))
                                 ? options.at(QStringLiteral("--relation"))
                                 : QStringLiteral("all");
    // Only "all" and "any" are accepted; a missing --relation counts as "all".
    if (relation != QStringLiteral("all") && relation != QStringLiteral("any"))
        return std::nullopt;
    query.relation = relation == QStringLiteral("all") ? analysis::QueryRelation::All
                                                       : analysis::QueryRelation::Any;
    return query;
}

} // namespace

int runQuery(CliContext& context, ReportOptions& options) {
    const auto query = queryOf(options);
    if (!query) {
        context.err << "条件关系应为 all（交集）或 any（并集）。" << Qt::endl;
        return kExitUsage;
    }
    QStringList summary;
    // The build step copies the summary out, since reportOverRange returns only the exit code.
    const int exit = reportOverRange(
        context, options, store::RangePair::Query, QStringLiteral("条件查询结果"),
        [&](const store::DrawStore& store, const store::PeriodRange& range, QString*) {
            analysis::QueryResult result = analysis::queryHistory(store, range, *query);
            summary = result.summary;
            return std::optional(std::move(result.table));
        });
    // After a refusal or failure, no summary is printed.
    if (exit == kExitOk)
        context.out << summary.join(QLatin1Char('\n')) << Qt::endl;
    return exit;
}
