// pentad-cli: the program's core without a window, for scripts, batch work and tests.

#include "calc_commands.h"
#include "cli_context.h"
#include "core/app/allocator_tuning.h"
#include "download_commands.h"
#include "draw_commands.h"
#include "filter_commands.h"
#include "report_commands.h"
#include "scheme_commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

namespace {

const char* const kUsage =
    "用法：pentad-cli [--home DIR] COMMAND [ARGS]\n"
    "  import FILE   导入开奖数据（文本或 CSV 文件）\n"
    "  draws         列出已保存的开奖数据\n"
    "  draws add PERIOD DIGITS   输入一期开奖号码（如 draws add 2026258 01234）\n"
    "  draws set PERIOD DIGITS   修改已保存一期的开奖号码（五位数字）\n"
    "  download [--server 1|2|feed] [--url BASE] [--timeout SECONDS]\n"
    "                从下载服务器（或文本数据源）下载新的开奖数据\n"
    "  calc [--periods N] [--bets N] [--start N] [--prize N] (--yield P | --halves P1,P2)\n"
    "                倍投计算（P 为预期收益率的百分数，分段时为前、后半程）\n"
    "  restore       用备份 Data/draws.db.bak 恢复开奖数据\n"
    "  report basic --view CODE [--from P] [--to P] [--step N] [--positions 12345] [--csv FILE]\n"
    "                基本分析报表\n"
    "  report omission --view CODE [--from P] [--to P] [--sort K] [--csv FILE]   遗漏分析报表\n"
    "  report cold [--from P] [--to P] [--cool SPEC] [--csv FILE]   冷态查询\n"
    "  report advanced --view CODE [--from P] [--to P] [--csv FILE]   高级分析报表\n"
    "  filter --filter FILE.sfl [--with-failures] [--results FILE] [--steps]\n"
    "                按过滤条件文件过滤投注号码（--steps：条件统计）\n"
    "  backtest --filter FILE.sfl [--draws N | --from P --to P] [--prize N] [--csv FILE]\n"
    "                方案回测：在已保存的各期开奖之前运行过滤方案\n"
    "  check --results FILE [--from P] [--to P] [--prize N]   兑奖\n";

} // namespace

int main(int argc, char* argv[]) {
    pentad::app::keepLargeBlocksForReuse();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    QString optionError;
    const QString homeOption = pentad::app::takeHomeOption(args, &optionError);
    if (!optionError.isEmpty() || args.isEmpty()) {
        if (!optionError.isEmpty())
            err << optionError << Qt::endl;
        err << kUsage;
        return kExitUsage;
    }

    const std::map<QString, std::function<int(CliContext&)>> commands = {
        {QStringLiteral("import"), runImport},
        {QStringLiteral("draws"), runDraws},
        {QStringLiteral("restore"), runRestore},
        {QStringLiteral("download"), runDownload},
        {QStringLiteral("calc"), runCalc},
        {QStringLiteral("report"), runReport},
        {QStringLiteral("filter"), runFilterCommand},
        {QStringLiteral("backtest"), runBacktestCommand},
        {QStringLiteral("check"), runCheckCommand},
    };
    const auto command = commands.find(args.takeFirst());
    if (command == commands.end()) {
        err << kUsage;
        return kExitUsage;
    }
    const QString home =
        pentad::app::resolveDataHome(QCoreApplication::applicationDirPath(), homeOption);
    CliContext context{args, pentad::app::DataPaths(home), out, err};
    return command->second(context);
}
