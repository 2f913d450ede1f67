// pentad-cli: the program's core without a window, for scripts, batch work and tests.

#include "calc_commands.h"
#include "cli_context.h"
#include "core/app/allocator_tuning.h"
#include "core/app/product.h"
#include "download_commands.h"
#include "draw_commands.h"
#include "filter_commands.h"
#include "help_option.h"
#include "ledger_commands.h"
#include "overlap_commands.h"
#include "report_commands.h"
#include "scheme_commands.h"
#include "tune_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

// commandUsage cuts command help from this text. Each command's entry must begin on a line
// indented by exactly two spaces, with continuation lines indented deeper. The first words of that
// line give the command and, where there is one, its kind.
const char* const kUsage =
    "用法：pentad-cli [--home DIR] COMMAND [ARGS]\n"
    "      pentad-cli --version | --help | COMMAND --help\n"
    "  import FILE   导入开奖数据（文本或 CSV 文件）\n"
    "  draws         列出已保存的开奖数据\n"
    "  draws add PERIOD DIGITS [--force]   输入一期开奖号码（如 draws add 2026258 01234）；\n"
    "                之前缺期时须加 --force\n"
    "  draws set PERIOD DIGITS   修改已保存一期的开奖号码（五位数字）\n"
    "  draws remove PERIOD       删除已保存的一期开奖号码\n"
    "  download [--server 1|2|feed] [--url BASE] [--timeout SECONDS]\n"
    "                从下载服务器（或文本数据源）下载新的开奖数据\n"
    "  calc [--periods N] [--bets N] [--start N] [--prize N] (--yield P | --halves P1,P2)\n"
    "                倍投计算（P 为预期收益率的百分数，分段时为前、后半程）\n"
    "  restore [--force]   用备份 Data/draws.db.bak 恢复开奖数据（能正常打开的开奖数据\n"
    "                文件只在加 --force 时替换；被替换的文件依次保存为 draws.db.damaged、\n"
    "                draws.db.damaged.2 ……）\n"
    "  report basic --view CODE [--from P] [--to P] [--step N] [--positions 12345] [--csv FILE]\n"
    "                基本分析报表\n"
    "  report omission --view CODE [--from P] [--to P] [--sort K] [--csv FILE]   遗漏分析报表\n"
    "  report cold [--from P] [--to P] [--cool SPEC] [--csv FILE]   冷态查询\n"
    "  report advanced --view CODE [--from P] [--to P] [--csv FILE]   高级分析报表\n"
    "  report trend --view CODE [--positions 12345] [--boxes 10101] [--divisor N] [--per-page N]\n"
    "               [--csv FILE]\n"
    "                走势图（CODE 0-33）的各点，每行 series,title,x,y,label,colour；--positions\n"
    "                为分析位置（1 万 .. 5 个），--boxes 为图表 6、8（五位）\n"
    "                与 9、10（三项）的选框\n"
    "  report stats --view CODE [--from P] [--to P] [--pair WQ] [--csv FILE]\n"
    "                统计分析图（CODE 34-45）的各点，或码号相生相克关系表（46，--pair 为码位\n"
    "                类型 WQ、WB ... SG、WW ... GG，万千百十个 = WQBSG）\n"
    "  report query [--from P] [--to P] [--sum T] [--tail T] [--odd T] [--big T]\n"
    "               [--relation all|any] [--csv FILE]\n"
    "                历史查询：和值、合值、奇数个数、大数个数条件（如 --sum \"54321|45;\"），\n"
    "                all 为交集（默认），any 为并集\n"
    "  print --view CODE [--from P] [--to P] --pdf FILE\n"
    "                把基本、遗漏或高级分析表格的全部纪录打印成 PDF 文件\n"
    "  filter --filter FILE.sfl [--with-failures] [--results FILE] [--steps]\n"
    "                按过滤条件文件过滤投注号码（--steps：条件统计）\n"
    "  backtest --filter FILE.sfl [--draws N | --from P --to P] [--prize N] [--csv FILE]\n"
    "           [--cost] [--plan yield:P [--start M] [--cap YUAN]]\n"
    "                方案回测：在已保存的各期开奖之前运行过滤方案（--cost：条件代价；\n"
    "                --plan：按倍投规则回放资金，P 为预期收益率的百分数）\n"
    "  compare --filter A.sfl --filter B.sfl ... [--draws N | --from P --to P] [--prize N]\n"
    "          [--ensemble] [--csv FILE]\n"
    "                方案对比：2 到 8 个方案与随机投注相比（--ensemble：方案组合）\n"
    "  tune --filter F.sfl [--train-draws N] [--test-draws N] [--target PERCENT | --lift-under "
    "BETS]\n"
    "       [--knobs tolerance,vote,values:和值,跨度] [--budget N] [--seed S] [--out BEST.sfl]\n"
    "       [--variants DIR] [--csv FILE]\n"
    "                方案优化：在训练期（默认检验期之前的 300 期）中寻找注数更少的变体（容错、\n"
    "                容错总数、所选条件的数值），再用未参与优化的检验期（默认最新 100 期）回测；\n"
    "                --target 为训练中奖率下限（默认原方案的中奖率），--lift-under 改为在平均\n"
    "                注数上限内求最高倍率；--out 写入达到目标的最佳变体，--variants 把每行的方案\n"
    "                写入 DIR/方案名.sfl\n"
    "  check --results FILE [--from P] [--to P] [--prize N]   兑奖\n"
    "  overlap --mode all|any|diff|atleast:K FILE... [--results OUT] [--period P] [--counts]\n"
    "                交集运算：各文件的交集、并集、差集或至少出现 K 次的号码\n"
    "  ledger [--from P] [--to P] [--csv FILE]   投注记录（每条记录与合计）\n"
    "  ledger add --period P --results FILE [--filter F.sfl] [--multiple M] [--late]\n"
    "                把结果文件的投注记入投注记录（--late：开奖后补录）\n"
    "  ledger remove ID   删除一条投注记录\n";

// "print" lays out pages with fonts, which needs the GUI application; it runs without any
// display on the offscreen platform.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    // Scans every raw argument for the word "print", not only the command position, because the
    // application must exist before arguments are parsed. For example, "overlap --results print
    // a.txt" would also get a GUI application.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "print") != 0)
            continue;
        // A platform set in the environment is kept. Only an unset or empty QT_QPA_PLATFORM is
        // replaced by offscreen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    // Runs first, before the application or any stream is made.
    pentad::app::keepLargeBlocksForReuse();
    const auto app = makeApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Drops the program name.
    QStringList args = app->arguments().mid(1);
    QString optionError;
    // The home option is handled before the command word is looked at. An option error, or no
    // command left, prints the full usage on the error stream with the usage exit.
    const QString homeOption = pentad::app::takeHomeOption(args, &optionError);
    if (!optionError.isEmpty() || args.isEmpty()) {
        if (!optionError.isEmpty())
            err << optionError << Qt::endl;
        err << kUsage;
        return kExitUsage;
    }
    // Global help and version are recognised only as the first word. "COMMAND --help" is handled
    // after the command is found and gives only that command's lines.
    if (args.first() == QStringLiteral("--help") || args.first() == QStringLiteral("-h")) {
        out << kUsage;
        return kExitOk;
    }
    if (args.first() == QStringLiteral("--version")) {
        out << "pentad-cli " << pentad::product::kVersion << Qt::endl;
        return kExitOk;
    }

    // Commands are found by exact name. Each handler receives only the arguments after the command
    // word and returns the process exit code.
    const std::map<QString, std::function<int(CliContext&)>> commands = {
        {QStringLiteral("import"), runImport},
        {QStringLiteral("draws"), runDraws},
        {QStringLiteral("restore"), runRestore},
        {QStringLiteral("download"), runDownload},
        {QStringLiteral("calc"), runCalc},
        {QStringLiteral("report"), runReport},
        {QStringLiteral("print"), runPrint},
        {QStringLiteral("filter"), runFilterCommand},
        {QStringLiteral("backtest"), runBacktestCommand},
        {QStringLiteral("compare"), runCompareCommand},
        {QStringLiteral("tune"), runTuneCommand},
        {QStringLiteral("check"), runCheckCommand},
        {QStringLiteral("overlap"), runOverlapCommand},
        {QStringLiteral("ledger"), runLedger},
    };
    // takeFirst leaves args holding only the command's own arguments, which become
    // CliContext::args. An unknown command prints the full usage with the usage exit.
    const auto command = commands.find(args.takeFirst());
    if (command == commands.end()) {
        err << kUsage;
        return kExitUsage;
    }
    // Help is checked before the data home is resolved, so help needs no data home. --help or -h
    // anywhere among the arguments wins over running the command.
    if (asksForHelp(args)) {
        QStringList words{command->first};
        // A following non-option word is taken as the kind. "report trend --help" gives {report,
        // trend}, while "report --view 3 --help" gives {report} and so every report entry.
        if (!args.isEmpty() && !args.first().startsWith(QLatin1Char('-')))
            words << args.first();
        // An unknown kind still prints all the command's entries, because commandUsage falls back
        // to the command alone.
        out << commandUsage(QString::fromUtf8(kUsage), words);
        return kExitOk;
    }
    // The data home is worked out from the executable's directory and the --home value, which is
    // empty when --home was not given.
    const QString home =
        pentad::app::resolveDataHome(QCoreApplication::applicationDirPath(), homeOption);
    CliContext context{args, pentad::app::DataPaths(home), out, err};
    return command->second(context);
}
