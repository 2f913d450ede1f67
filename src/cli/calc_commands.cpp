#include "calc_commands.h"

#include "cli_options.h"
#include "core/tools/bet_plan.h"

using namespace pentad;

namespace {

const char* const kCalcUsage = "用法：pentad-cli calc [--periods N] [--bets N] [--start N] "
                               "[--prize N] (--yield P | --halves P1,P2)";

// The input the options ask for, or nothing when they are not numbers or miss the yield.
std::optional<tools::BetPlanInput> planInput(const std::map<QString, QString>& options) {
    tools::BetPlanInput input;
    bool ok = true;
    const auto number = [&](const char* name, int fallback) {
        const auto it = options.find(QString::fromLatin1(name));
        bool parsed = true;
        const int value = it == options.end() ? fallback : it->second.toInt(&parsed);
        ok = ok && parsed;
        return value;
    };
    input.periods = number("--periods", input.periods);
    input.bets = number("--bets", input.bets);
    input.startMultiple = number("--start", input.startMultiple);
    input.prize = number("--prize", input.prize);
    const auto yield = options.find(QStringLiteral("--yield"));
    const auto halves = options.find(QStringLiteral("--halves"));
    if ((yield == options.end()) == (halves == options.end()))
        return std::nullopt;
    const QStringList percents = (yield != options.end() ? yield : halves)->second.split(u',');
    const auto percent = [&](qsizetype at) {
        bool parsed = false;
        const int value = percents.value(at).toInt(&parsed);
        ok = ok && parsed;
        return value;
    };
    input.percent = percent(0);
    if (halves != options.end())
        input.secondHalfPercent = percent(1);
    const qsizetype expected = halves != options.end() ? 2 : 1;
    return ok && percents.size() == expected ? std::optional(input) : std::nullopt;
}

} // namespace

int runCalc(CliContext& context) {
    std::map<QString, QString> options;
    const QStringList known = {QStringLiteral("--periods"), QStringLiteral("--bets"),
                               QStringLiteral("--start"),   QStringLiteral("--prize"),
                               QStringLiteral("--yield"),   QStringLiteral("--halves")};
    const auto input =
        parseOptions(context.args, known, &options) ? planInput(options) : std::nullopt;
    if (!input) {
        context.err << kCalcUsage << Qt::endl;
        return kExitUsage;
    }
    if (const QString error = tools::betPlanInputError(*input); !error.isEmpty()) {
        context.err << error << Qt::endl;
        return kExitUsage;
    }
    const tools::BetPlan plan = tools::computeBetPlan(*input);
    printTable(context.out, tools::betPlanTable(plan));
    if (plan.end == tools::BetPlanEnd::Complete)
        return kExitOk;
    context.err << tools::betPlanMessage(plan.end) << Qt::endl;
    return kExitFailed;
}
