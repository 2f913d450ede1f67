/*
 * Runs the calc command. It reads the plan options into a bet-plan input, computes the plan,
 * prints it as a table and picks the exit code from how the plan ended. Every number is checked
 * against the calculator's own field rules through fieldCheck, so the command refuses the same
 * values the calculator would. An absent option takes its value from a default-built BetPlanInput.
 * Bad options exit with the usage code before any plan is computed. A plan that does not end
 * Complete still prints its table, then its reason, and exits failed.
 */
#include "calc_commands.h"

#include "cli_options.h"
#include "core/tools/bet_plan.h"

using namespace pentad;

namespace {

const char* const kCalcUsage = "用法：pentad-cli calc [--periods N] [--bets N] [--start N] "
                               "[--prize N] (--yield P | --halves P1,P2)";

// What a number of the field must meet.
NumberCheck fieldCheck(tools::BetPlanField field) {
    return [field](int value) { return tools::betPlanFieldError(field, value); };
}

// The input the options ask for. Nothing, having said why, when they miss the yield or give
// both yields (with the usage), or when a value is not one the calculator takes (naming it).
std::optional<tools::BetPlanInput> planInput(CliContext& context,
                                             const std::map<QString, QString>& options) {
    // Both lookups are kept so that giving both options, or neither, can be refused below.
    const auto yield = options.find(QStringLiteral("--yield"));
    const auto halves = options.find(QStringLiteral("--halves"));
    const bool byHalves = halves != options.end();
    // With --halves present it supplies the percents; otherwise --yield does, or end() when that
    // is missing too.
    const auto percents = byHalves ? halves : yield;
    // With neither option the list is empty and fails the size check below. "--halves 40,60" gives
    // two texts, while "--yield 40,60" also gives two and is refused because --yield takes one.
    const QStringList texts =
        percents == options.end() ? QStringList() : percents->second.split(u',');
    // Exactly one of --yield P and --halves P1,P2.
    if ((yield != options.end()) == byHalves || texts.size() != (byHalves ? 2 : 1)) {
        context.err << kCalcUsage << Qt::endl;
        return std::nullopt;
    }
    const tools::BetPlanInput defaults;
    const auto option = [&](const char* name, tools::BetPlanField field, int fallback) {
        return numberOption(context.err, options, QString::fromLatin1(name), fallback,
                            fieldCheck(field));
    };
    // Reads one of the split percents and names any refusal after the option that gave it, --yield
    // or --halves.
    const auto percent = [&](qsizetype at, tools::BetPlanField field) {
        return checkedNumber(context.err, percents->first, texts[at], fieldCheck(field));
    };
    // Every option is read before anything is returned, so all bad values are reported in one run,
    // not just the first.
    const auto periods = option("--periods", tools::BetPlanField::Periods, defaults.periods);
    const auto bets = option("--bets", tools::BetPlanField::Bets, defaults.bets);
    const auto start =
        option("--start", tools::BetPlanField::StartMultiple, defaults.startMultiple);
    const auto prize = option("--prize", tools::BetPlanField::Prize, defaults.prize);
    const auto first = percent(0, tools::BetPlanField::Percent);
    // Stays empty for --yield; the plan input takes it as the missing second half.
    const auto second =
        byHalves ? percent(1, tools::BetPlanField::SecondHalfPercent) : std::optional<int>();
    if (!periods || !bets || !start || !prize || !first || (byHalves && !second))
        return std::nullopt;
    return tools::BetPlanInput{*periods, *bets, *start, *prize, *first, second};
}

} // namespace

int runCalc(CliContext& context) {
    std::map<QString, QString> options;
    const QStringList known = {QStringLiteral("--periods"), QStringLiteral("--bets"),
                               QStringLiteral("--start"),   QStringLiteral("--prize"),
                               QStringLiteral("--yield"),   QStringLiteral("--halves")};
    if (!parseOptions(context.args, known, &options)) {
        context.err << kCalcUsage << Qt::endl;
        return kExitUsage;
    }
    const auto input = planInput(context, options);
    if (!input)
        return kExitUsage;
    const tools::BetPlan plan = tools::computeBetPlan(*input);
    printTable(context.out, tools::betPlanTable(plan));
    // Only a Complete plan exits ok. Any other end has already printed its partial table and now
    // adds the reason.
    if (plan.end == tools::BetPlanEnd::Complete)
        return kExitOk;
    context.err << tools::betPlanMessage(plan.end) << Qt::endl;
    return kExitFailed;
}
