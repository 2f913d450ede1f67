/*
 * Implements report trend and report stats. Each reads a chart code from --view, reads its chart
 * options, opens the draw store, builds from the stored draws and writes the points as
 * comma-separated lines, either to the output or to the --csv file. Trend charts take the newest
 * draws up to chart::kTrendDrawLimit. Statistics views take a period range from pairRangeOf and
 * may yield a table instead of a chart, which goes out through writeTable. Option errors print a
 * message and return the usage code before the store is opened. A store that will not open returns
 * failed, and a refused build goes through refused.
 */
#include "chart_commands.h"

#include "core/chart/chart_csv.h"
#include "core/chart/statistics_charts.h"
#include "core/chart/trend_charts.h"
#include "core/store/draw_store.h"

#include <algorithm>

using namespace pentad;

namespace {

// --view when it lies in first..last; otherwise it says so.
std::optional<int> chartCode(CliContext& context, ReportOptions& options, int first, int last) {
    bool ok = false;
    // A missing or non-numeric --view fails the conversion, so it is refused the same way as a
    // code outside first..last.
    const int code = options[QStringLiteral("--view")].toInt(&ok);
    if (!ok || code < first || code > last) {
        context.err << "未知的图表代码：" << options[QStringLiteral("--view")] << Qt::endl;
        return std::nullopt;
    }
    return code;
}

// The chart's points on the output, or with --csv as a file.
int writeChart(CliContext& context, const ReportOptions& options, const chart::Chart& chart) {
    const auto csv = options.find(QStringLiteral("--csv"));
    if (csv == options.end()) {
        // Flushed so the points are written out before the command returns its exit code.
        context.out << chartCsvLines(chart).join(u'\n') << '\n';
        context.out.flush();
        return kExitOk;
    }
    QString error;
    // When the file cannot be written, saveChartCsv's reason is passed to refused.
    return chart::saveChartCsv(chart, csv->second, &error) ? kExitOk : refused(context, error);
}

// --boxes as ticks ("10101"), one per box of the kind; nothing (having said so) otherwise.
template <std::size_t N>
bool readBoxes(CliContext& context, const QString& ticks, std::array<bool, N>& boxes) {
    // N is the box count of the kind. For N = 5, "10101" is taken, while "1010" or "10201" are
    // refused. The hint cuts "10101" to N characters, giving "101" for N = 3.
    const bool wellFormed = ticks.size() == qsizetype(N) && std::ranges::all_of(ticks, [](QChar c) {
                                return c == u'0' || c == u'1';
                            });
    if (!wellFormed) {
        context.err << "--boxes 应为 " << N << " 个 0 或 1，如 "
                    << QStringLiteral("10101").left(qsizetype(N)) << "。" << Qt::endl;
        return false;
    }
    for (std::size_t i = 0; i < N; ++i)
        boxes[i] = ticks[qsizetype(i)] == u'1';
    return true;
}

bool readTrendBoxes(CliContext& context, int code, const QString& ticks,
                    chart::TrendOptions& trend) {
    // Only views 6, 8, 9 and 10 have boxes. The size of each array sets N, so the ticks must match
    // that kind's box count.
    switch (code) {
    case 6: return readBoxes(context, ticks, trend.numberPositions);
    case 8: return readBoxes(context, ticks, trend.routePositions);
    case 9: return readBoxes(context, ticks, trend.routeCounts);
    case 10: return readBoxes(context, ticks, trend.sizeCounts);
    default: context.err << "--boxes 只用于图表 6、8、9、10。" << Qt::endl; return false;
    }
}

// --positions, --boxes, --divisor and --per-page; nothing (having said so) for a bad one.
std::optional<chart::TrendOptions> trendOptions(CliContext& context, int code,
                                                ReportOptions& options) {
    chart::TrendOptions trend;
    if (options.contains(QStringLiteral("--positions"))) {
        // positionsOf prints its own reason when the text is bad.
        const auto ticked = positionsOf(context, options[QStringLiteral("--positions")]);
        if (!ticked)
            return std::nullopt;
        trend.positions = *ticked;
    }
    if (options.contains(QStringLiteral("--boxes")) &&
        !readTrendBoxes(context, code, options[QStringLiteral("--boxes")], trend))
        return std::nullopt;
    // ok starts true, so without --divisor the default divisor is still checked by isTrendDivisor.
    bool ok = true;
    if (options.contains(QStringLiteral("--divisor")))
        trend.divisor = options[QStringLiteral("--divisor")].toInt(&ok);
    if (!ok || !chart::isTrendDivisor(trend.divisor)) {
        context.err << "除数应为 7、9、11、13、17、19 或 23。" << Qt::endl;
        return std::nullopt;
    }
    if (options.contains(QStringLiteral("--per-page")))
        trend.periodsPerPage = options[QStringLiteral("--per-page")].toInt(&ok);
    if (!ok) {
        context.err << "每页期数应为 20 到 120 的数。" << Qt::endl;
        return std::nullopt;
    }
    return trend;
}

} // namespace

int runTrendChart(CliContext& context, ReportOptions& options) {
    const auto code = chartCode(context, options, chart::kFirstTrendView, chart::kLastTrendView);
    // Trend options are read only for a valid code. Otherwise the empty result takes the usage
    // exit below.
    const auto trend = code ? trendOptions(context, *code, options) : std::nullopt;
    if (!trend)
        return kExitUsage;
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    // The builder gets both the newest draws, up to the limit, and the whole history newest first.
    const chart::TrendBuild build = chart::buildTrendChart(
        *code, *trend, store.newest(chart::kTrendDrawLimit), store.newestFirst());
    return build.chart ? writeChart(context, options, *build.chart)
                       : refused(context, build.refusal);
}

int runStatisticsChart(CliContext& context, ReportOptions& options) {
    const auto code =
        chartCode(context, options, chart::kFirstStatisticsView, chart::kLastStatisticsView);
    if (!code)
        return kExitUsage;
    // Without --pair the relation pair is WQ.
    const auto pair = chart::relationPairOf(options.contains(QStringLiteral("--pair"))
                                                ? options[QStringLiteral("--pair")]
                                                : QStringLiteral("WQ"));
    if (!pair) {
        context.err << "--pair 应为 WQ、WB、WS、WG、QB、QS、QG、BS、BG、SG 或 WW、QQ、BB、SS、GG"
                       "（万千百十个 = WQBSG）。"
                    << Qt::endl;
        return kExitUsage;
    }
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    int exit = kExitOk;
    // pairRangeOf prints its own reason and sets exit, which is returned unchanged.
    const auto range = pairRangeOf(context, store, store::RangePair::Statistics, options, &exit);
    if (!range)
        return exit;
    const auto draws = store.range(range->from, range->to, store::Order::NewestFirst);
    const chart::StatisticsRange statistics{
        draws, store.newestFirst(), QString::number(range->from), QString::number(range->to)};
    const chart::StatisticsView view = chart::buildStatisticsView(*code, statistics, *pair);
    // A view holds either a table or a chart. Tables go out with their heading through writeTable,
    // and anything else is a Chart.
    if (const auto* table = std::get_if<analysis::Table>(&view))
        return writeTable(context, options, *table, QStringLiteral("码号相生相克关系"));
    return writeChart(context, options, std::get<chart::Chart>(view));
}
