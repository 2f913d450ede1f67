/*
 * Splits the stored draws into a held-out span of the newest draws and a training span before it,
 * and runs the variant search on the training span alone. The original scheme and the chosen
 * variants are then backtested with the ordinary runBacktests over both spans and tabulated.
 * heldOutDrawsError and trainingDrawsError check the spans against the stored count. tuningDraws
 * cuts the spans, and its result, taken from the same newest-first draws, is what tuneScheme
 * expects. tuningTable lays the rows out, training figures first, then held-out ones headed by
 * heldOutHeading.
 */
#include "core/lab/scheme_tuning.h"

#include "core/filter/filter_request.h"
#include "core/tools/bet_plan.h"

#include <algorithm>
#include <cstdlib>

namespace pentad::lab {

using filter::Backtest;

namespace {

// The held-out columns stand apart from the training ones.
constexpr analysis::Rgb kHeldOutShade = 0xE6F0FA;
constexpr int kHeldOutWidth = 170; // "未参与优化的 100 期 平均注数"

// The sum of per-draw result counts: the bets the scheme places over the span.
long long totalResults(const Backtest& backtest) {
    long long total = 0;
    for (const filter::BacktestDraw& d : backtest.draws)
        total += d.results;
    return total;
}

// The variants of the trade-off worth a row, at most nine: those nearest the aim when there
// are more, the best always among them; by training hits, the most first.
std::vector<TunedVariant> variantsShown(const TuningSearch& search, const TuningAim& aim,
                                        int draws) {
    // The original's own levels are skipped, since it always takes the first row.
    std::vector<TunedVariant> shown;
    for (const TunedVariant& v : search.front)
        if (v.levels != search.original.levels)
            shown.push_back(v);
    const auto meets = [&](const TunedVariant& v) {
        return meetsAim(aim, search.targetHits, v.totalResults, v.hits, draws);
    };
    // Variants that meet the aim come first. Under FewestBets, ties go to hits nearest the target.
    // Otherwise they follow servesAimBetter, and the stable sort keeps the front's order among
    // equals.
    const auto nearer = [&](const TunedVariant& a, const TunedVariant& b) {
        if (meets(a) != meets(b))
            return meets(a);
        if (aim.goal == TuningGoal::FewestBets)
            return std::abs(a.hits - search.targetHits) < std::abs(b.hits - search.targetHits);
        return servesAimBetter(aim, search.targetHits, draws, a, b);
    };
    std::stable_sort(shown.begin(), shown.end(), nearer);
    // kMostTuningRows less the original's row, so nine.
    const std::size_t most = kMostTuningRows - 1;
    // When trimming drops the best, it takes the last kept slot. For example, with 12 variants and
    // the best ranked 11th, the ninth slot becomes the best.
    if (shown.size() > most) {
        shown.resize(most);
        if (search.best && search.best->levels != search.original.levels &&
            std::none_of(shown.begin(), shown.end(),
                         [&](const TunedVariant& v) { return v.levels == search.best->levels; }))
            shown.back() = *search.best;
    }
    // The final order is more training hits first, then fewer bets.
    std::stable_sort(shown.begin(), shown.end(), [](const TunedVariant& a, const TunedVariant& b) {
        return a.hits != b.hits ? a.hits > b.hits : a.totalResults < b.totalResults;
    });
    return shown;
}

} // namespace

QString heldOutDrawsError(int heldOut, std::size_t stored) {
    // The held-out span may take at most stored - 1 draws, leaving one to train on. stored is
    // clamped to 2^30 so the int cast cannot overflow. For example, 400 stored draws allow 1..399
    // held out, and 1 stored draw gives the message with 1.
    const int most = static_cast<int>(std::min<std::size_t>(stored, 1 << 30)) - 1;
    if (most < 1)
        return QStringLiteral("方案优化至少需要 2 期开奖数据，现有 %1 期。").arg(most + 1);
    return tools::IntRange{1, most}.contains(heldOut)
               ? QString()
               : tools::rangeHint(QStringLiteral("检验期数"), {1, most});
}

QString trainingDrawsError(int training, int heldOut, std::size_t stored) {
    if (const QString error = heldOutDrawsError(heldOut, stored); !error.isEmpty())
        return error;
    // Training may take what the held-out span leaves: 400 stored and 100 held out allow 1..300.
    const int most = static_cast<int>(std::min<std::size_t>(stored, 1 << 30)) - heldOut;
    return tools::IntRange{1, most}.contains(training)
               ? QString()
               : tools::rangeHint(QStringLiteral("训练期数"), {1, most});
}

std::optional<TuningDraws> tuningDraws(std::span<const store::Draw> newestFirst,
                                       const TuningSpans& spans, QString* error) {
    if (QString why = trainingDrawsError(spans.training, spans.heldOut, newestFirst.size());
        !why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    // Both spans are at least 1 once the checks pass, so the casts keep their values.
    const auto held = static_cast<std::size_t>(spans.heldOut);
    const auto trained = static_cast<std::size_t>(spans.training);
    // Oldest first: each span read backwards from its newest draw.
    const auto oldestFirst = [&newestFirst](std::size_t from, std::size_t to) {
        return std::vector<store::Draw>(std::make_reverse_iterator(newestFirst.begin() + to),
                                        std::make_reverse_iterator(newestFirst.begin() + from));
    };
    TuningDraws draws;
    draws.heldOut = oldestFirst(0, held);
    draws.training = oldestFirst(held, held + trained);
    // Everything from the held-out count on, so the search never reads a held-out draw, but keeps
    // the older history before the training span.
    draws.searchable = newestFirst.subspan(held);
    return draws;
}

SchemeTuning tuneScheme(const filter::FilterState& scheme, const TuningSpace& space,
                        std::span<const store::Draw> newestFirst, const TuningDraws& draws,
                        const TuningOptions& options, const TuningProgress& progress) {
    SchemeTuning out;
    filter::FilterRequest request;
    request.state = scheme;
    // A refused scheme returns with no rows and no search.
    out.refusal = filter::refusalOf(request);
    if (!out.refusal.isEmpty())
        return out;
    VariantBacktest training(scheme, space.rowsTurned(), draws.searchable, draws.training);
    const TuningSearch search = searchVariants(space, training, options, progress);
    out.targetHits = search.targetHits;
    out.evaluated = search.evaluated;
    out.stopped = search.stopped;

    const int trainingDraws = static_cast<int>(draws.training.size());
    // Row 0 is always the original, so a variant's row index is also its "变体" number.
    std::vector<TunedVariant> chosen{search.original};
    for (TunedVariant& v : variantsShown(search, options.aim, trainingDraws))
        chosen.push_back(std::move(v));
    std::vector<filter::FilterState> schemes;
    for (const TunedVariant& v : chosen)
        schemes.push_back(space.schemeOf(v.levels));
    // The training backtest reads only the searchable draws. The held-out backtest reads all
    // stored draws, since its targets are the newest.
    const std::vector<Backtest> trained =
        filter::runBacktests(schemes, draws.searchable, draws.training, filter::kDefaultPrize);
    const std::vector<Backtest> heldOut =
        filter::runBacktests(schemes, newestFirst, draws.heldOut, filter::kDefaultPrize);

    std::optional<TunedVariant> best;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const QString name = i == 0 ? QStringLiteral("原方案") : QStringLiteral("变体%1").arg(i);
        // Hits and bets are recomputed from the ordinary training backtest, and meetsAim and best
        // are judged on these, not on the search's figures.
        const TunedVariant asRun{chosen[i].levels, totalResults(trained[i]),
                                 trained[i].summary.hits};
        const bool meets =
            meetsAim(options.aim, out.targetHits, asRun.totalResults, asRun.hits, trainingDraws);
        out.rows.push_back({name, space.changes(chosen[i].levels), schemes[i],
                            schemeFigures(name, trained[i]), schemeFigures(name, heldOut[i]),
                            meets});
        // A later row replaces best only when it strictly serves the aim better, so the earlier
        // row, the original first, keeps ties.
        if (meets &&
            (!best || servesAimBetter(options.aim, out.targetHits, trainingDraws, asRun, *best))) {
            best = asRun;
            out.best = i;
        }
    }
    return out;
}

QString heldOutHeading(const SchemeTuning& tuning) {
    // The held-out count comes from the first row; with no rows the heading reads 0.
    const int draws = tuning.rows.empty() ? 0 : tuning.rows.front().heldOut.summary.tested;
    return QStringLiteral("未参与优化的 %1 期").arg(draws);
}

analysis::Table tuningTable(const SchemeTuning& tuning) {
    const QString heldOut = heldOutHeading(tuning) + u' ';
    const std::vector<Figure> trainingFigures{Figure::HitRate, Figure::MeanResults};
    const std::vector<Figure> heldOutFigures{Figure::HitRate, Figure::MeanResults,
                                             Figure::Expectation, Figure::Ratio,
                                             Figure::Significance};
    std::vector<analysis::Column> columns{{QStringLiteral("方案"), 64},
                                          {QStringLiteral("改动"), 280},
                                          {QStringLiteral("达到目标"), 64}};
    for (Figure f : trainingFigures)
        columns.emplace_back(QStringLiteral("训练") + figureHeading(f), figureWidth(f) + 24);
    // The held-out columns start after 3 fixed and 2 training columns, at index 5, which
    // kFirstHeldOutColumn must match. Changing trainingFigures shifts that index.
    for (Figure f : heldOutFigures)
        columns.emplace_back(heldOut + figureHeading(f), kHeldOutWidth, kHeldOutShade);
    analysis::Table table(std::move(columns));
    for (const TuningRow& r : tuning.rows) {
        const int row = table.addRow();
        int column = 0;
        // Each add fills the next column, so the calls must follow the column order above.
        const auto add = [&](const QString& text) { table.setText(row, column++, text); };
        add(r.name);
        add(r.changes);
        add(r.meetsAim ? QStringLiteral("是") : QStringLiteral("否"));
        for (Figure f : trainingFigures)
            add(figureText(f, r.training));
        for (Figure f : heldOutFigures)
            add(figureText(f, r.heldOut));
    }
    return table;
}

} // namespace pentad::lab
