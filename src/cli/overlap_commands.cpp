/*
 * Parses the overlap command's arguments and turns the --mode text into an overlap rule checked
 * against the number of files. It then reads every listed result file and combines their bets. The
 * numbers are either printed, optionally with how many files hold each, or saved as a result file
 * with a bet period. Argument and period refusals give the usage exit; read and write errors give
 * the failure exit.
 */
#include "overlap_commands.h"

#include "core/filter/bet_overlap.h"
#include "core/filter/result_file.h"

#include <QDateTime>

using namespace pentad;

namespace {

const char* const kOverlapUsage = "用法：pentad-cli overlap --mode all|any|diff|atleast:K FILE... "
                                  "[--results OUT] [--period P] [--counts]";

struct OverlapOptions {
    QString mode;
    QStringList files;
    QString resultsFile;
    QString period;
    bool counts = false;
};

std::optional<OverlapOptions> parseOverlapOptions(const QStringList& args) {
    OverlapOptions options;
    // Options may appear anywhere among the files, and every word not starting with "--" is a
    // file. An option name as the last word has no value and falls to the unknown-option case,
    // which refuses the whole command.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QStringLiteral("--counts"))
            options.counts = true;
        else if (a == QStringLiteral("--mode") && hasValue)
            options.mode = args[++i];
        else if (a == QStringLiteral("--results") && hasValue)
            options.resultsFile = args[++i];
        else if (a == QStringLiteral("--period") && hasValue)
            options.period = args[++i];
        else if (a.startsWith(QStringLiteral("--")))
            return std::nullopt;
        else
            options.files << a;
    }
    // A mode and at least one file are both required.
    if (options.mode.isEmpty() || options.files.isEmpty())
        return std::nullopt;
    return options;
}

// The rule a --mode text names for `files` files; nothing, with the refusal, for any other.
std::optional<filter::OverlapRule> ruleOf(const QString& mode, qsizetype files, QString* refusal) {
    using filter::OverlapMode;
    if (mode == QStringLiteral("all"))
        return filter::OverlapRule{OverlapMode::All};
    if (mode == QStringLiteral("any"))
        return filter::OverlapRule{OverlapMode::Any};
    if (mode == QStringLiteral("diff"))
        return filter::OverlapRule{OverlapMode::FirstOnly};
    const QString prefix = QStringLiteral("atleast:");
    if (!mode.startsWith(prefix)) {
        *refusal =
            QStringLiteral("未知的运算方式：%1（可用 all、any、diff 或 atleast:K）").arg(mode);
        return std::nullopt;
    }
    bool ok = false;
    // K counts files. With three files, "atleast:2" keeps numbers held by two or more, while
    // "atleast:0", "atleast:4" or "atleast:x" is refused.
    const int k = mode.mid(prefix.size()).toInt(&ok);
    if (!ok || k < 1 || k > files) {
        *refusal = QStringLiteral("K 应为 1 到 %1（文件个数）之间的整数：%2").arg(files).arg(mode);
        return std::nullopt;
    }
    return filter::OverlapRule{OverlapMode::AtLeast, k};
}

void printNumbers(QTextStream& out, const std::vector<filter::OverlapNumber>& combined,
                  bool counts) {
    // With --counts the output is CSV with a header line, each row being the bet and its file
    // count.
    if (counts)
        out << "号码,出现次数\n";
    for (const filter::OverlapNumber& c : combined) {
        out << filter::betText(c.number);
        if (counts)
            out << ',' << c.lists;
        out << '\n';
    }
    out.flush();
}

} // namespace

int runOverlapCommand(CliContext& context) {
    const auto options = parseOverlapOptions(context.args);
    if (!options) {
        context.err << kOverlapUsage << Qt::endl;
        return kExitUsage;
    }
    QString refusal;
    const auto rule = ruleOf(options->mode, options->files.size(), &refusal);
    if (!rule) {
        context.err << refusal << Qt::endl << kOverlapUsage << Qt::endl;
        return kExitUsage;
    }
    QString error;
    const auto lists = filter::readBetLists(options->files, &error);
    if (!lists) {
        context.err << error << Qt::endl;
        return kExitFailed;
    }
    const auto combined = filter::combineBetLists(filter::betsOfLists(*lists), *rule);
    if (options->resultsFile.isEmpty()) {
        printNumbers(context.out, combined, options->counts);
        return kExitOk;
    }
    // Without --period, the period is taken from the lists themselves.
    const QString period =
        options->period.isEmpty() ? filter::periodOfLists(*lists) : options->period;
    // The period is checked against the target file before anything is written, and a refusal
    // counts as a usage error.
    if (const QString why = filter::savePeriodRefusal(options->resultsFile, period);
        !why.isEmpty()) {
        context.err << why << Qt::endl << kOverlapUsage << Qt::endl;
        return kExitUsage;
    }
    if (!filter::saveResultFile(options->resultsFile, filter::numbersOf(combined), period,
                                QDateTime::currentDateTime(), &error)) {
        context.err << error << Qt::endl;
        return kExitFailed;
    }
    // When saving, the numbers are printed only if --counts was given.
    if (options->counts)
        printNumbers(context.out, combined, true);
    return kExitOk;
}
