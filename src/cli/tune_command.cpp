/*
 * Searches variants of one saved filter for the one that best meets an aim over training draws,
 * with held-out draws kept for checking. runTuneCommand validates in order: the aim, then budget
 * and seed, then the held-out and training counts against the stored draws, then the knob choice,
 * which needs the scheme's TuningSpace. It then splits the stored draws with lab::tuningDraws and
 * hands everything to lab::tuneScheme. The resulting table goes to the output or a table file,
 * followed by a summary. Finally --variants writes every variant and --out the best one as filter
 * files.
 */
#include "tune_command.h"

#include "cli_options.h"
#include "core/analysis/table_file.h"
#include "core/filter/filter_file.h"
#include "core/lab/scheme_tuning.h"
#include "core/store/draw_store.h"
#include "filter_commands.h"

#include <QDir>

#include <cmath>

using namespace pentad;

namespace {

using Options = std::map<QString, QString>;

const char* const kTuneUsage =
    "用法：pentad-cli tune --filter F.sfl [--train-draws N] [--test-draws N] "
    "[--target PERCENT | --lift-under BETS] [--knobs tolerance,vote,values:和值,跨度] "
    "[--budget N] [--seed S] [--out BEST.sfl] [--variants DIR] [--csv FILE]";

// Inclusive upper bound for --budget, used by its validator below.
constexpr int kMostBudget = 1000000;

// A decimal option in (0, most]; nothing, having said why, when it is not one.
std::optional<double> decimalOption(CliContext& context, const Options& options,
                                    const QString& name, double most, const QString& what) {
    // options.at throws for a missing name, so callers call this only for names they have checked
    // are present.
    const QString text = options.at(name);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Rejects text that is not a number, NaN, infinities and values outside (0, most]. With most
    // 100, "0" and "150" are refused and "0.5" is accepted.
    if (ok && std::isfinite(value) && value > 0 && value <= most)
        return value;
    context.err << refusedValue(name, text,
                                QStringLiteral("%1应大于 0，至多 %2。").arg(what).arg(most))
                << Qt::endl;
    return std::nullopt;
}

// The knobs --knobs names: "tolerance", "vote", and "values:" followed by conditions (each
// of the following bare names is one more condition). Nothing, having said why, for a word
// that names no knob of the scheme.
std::optional<std::vector<bool>> knobChoiceOf(CliContext& context, const lab::TuningSpace& space,
                                              const QString& text) {
    // One flag per knob, in the space's order, all starting off. A --knobs text made only of
    // commas therefore chooses no knob at all.
    std::vector<bool> choice(space.knobs().size(), false);
    // Sets every knob of the given kind, or, when a name is given, only those of that kind with
    // that name. Answers whether any knob was set.
    const auto pick = [&](lab::KnobKind kind, const QString& name) {
        bool found = false;
        for (std::size_t k = 0; k < choice.size(); ++k)
            if (space.knobs()[k].kind == kind && (name.isEmpty() || space.knobs()[k].name == name))
                found = choice[k] = true;
        return found;
    };
    // `values` stays set after a "values:" word, so later bare words are more conditions until
    // tolerance or vote resets it. "values:和值,跨度" picks both conditions, while "vote,跨度" refuses
    // 跨度.
    bool values = false;
    for (QString word : text.split(u',', Qt::SkipEmptyParts)) {
        word = word.trimmed();
        if (word == QStringLiteral("tolerance")) {
            // pick's answer is ignored here, so tolerance or vote on a scheme without such knobs
            // is accepted without notice.
            pick(lab::KnobKind::Tolerance, {});
            values = false;
        } else if (word == QStringLiteral("vote")) {
            pick(lab::KnobKind::Vote, {});
            values = false;
        } else {
            if (word.startsWith(QStringLiteral("values:"))) {
                // Drops the seven characters of "values:". A bare "values:" leaves an empty name,
                // which pick treats as every Values knob.
                word = word.mid(7);
                values = true;
            }
            if (!values) {
                context.err << refusedValue(
                                   QStringLiteral("--knobs"), word,
                                   QStringLiteral("应为 tolerance、vote 或 values:条件名。"))
                            << Qt::endl;
                return std::nullopt;
            }
            if (!pick(lab::KnobKind::Values, word)) {
                context.err << refusedValue(QStringLiteral("--knobs"), word,
                                            QStringLiteral("方案中没有可去掉数值的这个条件。"))
                            << Qt::endl;
                return std::nullopt;
            }
        }
    }
    return choice;
}

// Gives the count and the periods of the first and last draws in the list's own order.
QString spanText(const std::vector<store::Draw>& draws) {
    return QStringLiteral("%1 期（%2~%3）")
        .arg(draws.size())
        .arg(draws.front().period)
        .arg(draws.back().period);
}

// What the search aimed at and found, as name,value lines.
void printSummary(CliContext& context, const lab::SchemeTuning& tuning,
                  const lab::TuningDraws& draws, const lab::TuningAim& aim) {
    const int trained = static_cast<int>(draws.training.size());
    context.out << '\n'
                << QStringLiteral("训练期数,%1\n").arg(spanText(draws.training))
                << QStringLiteral("检验期数,%1\n").arg(spanText(draws.heldOut));
    // With FewestBets, the target hits are also shown as a share of the training draws: 45 hits
    // over 300 trained prints 15.00%.
    if (aim.goal == lab::TuningGoal::FewestBets)
        context.out << QStringLiteral("目标,训练中奖至少 %1 期（%2%），平均注数最少\n")
                           .arg(tuning.targetHits)
                           .arg(QString::asprintf("%.2f", 100.0 * tuning.targetHits / trained));
    else
        context.out << QStringLiteral("目标,训练平均注数至多 %1，倍率最高\n")
                           .arg(QString::number(aim.betsCeiling));
    context.out << QStringLiteral("已评估变体,%1%2\n")
                       .arg(tuning.evaluated)
                       .arg(tuning.stopped ? QStringLiteral("（已停止）") : QString())
                << QStringLiteral("最佳,%1\n")
                       .arg(tuning.best ? tuning.rows[*tuning.best].name
                                        : QStringLiteral("没有达到目标的方案"));
}

// Every row's scheme as DIR/<方案>.sfl.
bool saveVariants(CliContext& context, const lab::SchemeTuning& tuning, const QString& dir) {
    // mkpath answers true when the folder already exists, so reusing the same DIR is accepted.
    if (!QDir().mkpath(dir)) {
        context.err << QStringLiteral("无法建立文件夹 %1。").arg(dir) << Qt::endl;
        return false;
    }
    QString error;
    // Stops at the first file that cannot be saved; any files written before it stay.
    for (const lab::TuningRow& row : tuning.rows)
        if (!filter::saveFilterFile(QDir(dir).filePath(row.name + QStringLiteral(".sfl")),
                                    row.scheme, &error)) {
            context.err << error << Qt::endl;
            return false;
        }
    return true;
}

} // namespace

// --target and --lift-under are exclusive. --lift-under replaces the whole aim with MostLift and
// its ceiling, while --target sets only targetRate on the default aim.
int runTuneCommand(CliContext& context) {
    Options options;
    const QStringList known = {
        QStringLiteral("--filter"), QStringLiteral("--train-draws"), QStringLiteral("--test-draws"),
        QStringLiteral("--target"), QStringLiteral("--lift-under"),  QStringLiteral("--knobs"),
        QStringLiteral("--budget"), QStringLiteral("--seed"),        QStringLiteral("--out"),
        QStringLiteral("--csv"),    QStringLiteral("--variants")};
    if (!parseOptions(context.args, known, &options) ||
        !options.contains(QStringLiteral("--filter")) ||
        (options.contains(QStringLiteral("--target")) &&
         options.contains(QStringLiteral("--lift-under")))) {
        context.err << kTuneUsage << Qt::endl;
        return kExitUsage;
    }
    lab::TuningOptions tuning;
    if (options.contains(QStringLiteral("--target"))) {
        const auto percent = decimalOption(context, options, QStringLiteral("--target"), 100,
                                           QStringLiteral("中奖率"));
        if (!percent)
            return kExitUsage;
        // Percent to fraction: --target 12.5 gives 0.125.
        tuning.aim.targetRate = *percent / 100;
    }
    if (options.contains(QStringLiteral("--lift-under"))) {
        const auto ceiling = decimalOption(context, options, QStringLiteral("--lift-under"), 100000,
                                           QStringLiteral("平均注数上限"));
        if (!ceiling)
            return kExitUsage;
        tuning.aim = {lab::TuningGoal::MostLift, {}, *ceiling};
    }
    const auto budget = numberOption(
        context.err, options, QStringLiteral("--budget"), lab::kDefaultTuningBudget, [](int n) {
            return n >= 1 && n <= kMostBudget
                       ? QString()
                       : QStringLiteral("评估变体数应为 1 到 %1。").arg(kMostBudget);
        });
    const auto seed = numberOption(context.err, options, QStringLiteral("--seed"), 1, [](int n) {
        return n >= 0 ? QString() : QStringLiteral("随机种子应为 0 或正整数。");
    });
    if (!budget || !seed)
        return kExitUsage;
    tuning.budget = *budget;
    // The validator keeps the seed at zero or above, so the cast to unsigned keeps its value.
    tuning.seed = static_cast<unsigned>(*seed);

    std::vector<filter::FilterState> schemes;
    store::DrawStore store;
    if (!openSchemesAndStore(context, {options[QStringLiteral("--filter")]}, schemes, store))
        return kExitFailed;
    const filter::FilterState& scheme = schemes.front();
    const auto& stored = store.newestFirst();
    // Read before the training count, because the training default and its check both depend on
    // it.
    const auto heldOut = numberOption(
        context.err, options, QStringLiteral("--test-draws"), lab::kDefaultHeldOutDraws,
        [&](int n) { return lab::heldOutDrawsError(n, stored.size()); });
    if (!heldOut)
        return kExitUsage;
    // The training default is kDefaultTrainingDraws, capped by what the held-out draws leave. For
    // example, 500 stored with 100 held out caps it at 400.
    const auto training = numberOption(
        context.err, options, QStringLiteral("--train-draws"),
        std::min(lab::kDefaultTrainingDraws, static_cast<int>(stored.size()) - *heldOut),
        [&](int n) { return lab::trainingDrawsError(n, *heldOut, stored.size()); });
    if (!training)
        return kExitUsage;
    const auto draws = lab::tuningDraws(stored, {*training, *heldOut}, nullptr);

    const lab::TuningSpace space(scheme);
    // The default knob choice applies unless --knobs is given, which replaces it wholly.
    tuning.knobs = lab::defaultKnobChoice(space);
    if (const auto knobs = options.find(QStringLiteral("--knobs")); knobs != options.end()) {
        const auto choice = knobChoiceOf(context, space, knobs->second);
        if (!choice)
            return kExitUsage;
        tuning.knobs = *choice;
    }

    // tuneScheme receives the full stored list as well as the training and held-out split.
    const lab::SchemeTuning tuned = lab::tuneScheme(scheme, space, stored, *draws, tuning);
    if (!tuned.refusal.isEmpty()) {
        context.err << tuned.refusal << Qt::endl;
        return kExitFailed;
    }
    const analysis::Table table = lab::tuningTable(tuned);
    QString error;
    if (const auto csv = options.find(QStringLiteral("--csv")); csv != options.end()) {
        if (!analysis::saveTableFile(table, csv->second, &error)) {
            context.err << error << Qt::endl;
            return kExitFailed;
        }
    } else
        printTable(context.out, table);
    // The summary follows on the output even when the table went to a --csv file.
    printSummary(context, tuned, *draws, tuning.aim);
    context.out.flush();
    // Variants are written before --out is handled. A missing best still leaves the variant files
    // on disk before the run fails.
    if (const auto dir = options.find(QStringLiteral("--variants")); dir != options.end())
        if (!saveVariants(context, tuned, dir->second))
            return kExitFailed;
    if (const auto out = options.find(QStringLiteral("--out")); out != options.end()) {
        // No variant met the aim, so --out is refused with a failure code after the table and
        // summary have been printed.
        if (!tuned.best) {
            context.err << QStringLiteral("没有达到目标的方案，未写 %1。").arg(out->second)
                        << Qt::endl;
            return kExitFailed;
        }
        if (!filter::saveFilterFile(out->second, tuned.rows[*tuned.best].scheme, &error)) {
            context.err << error << Qt::endl;
            return kExitFailed;
        }
    }
    return kExitOk;
}
