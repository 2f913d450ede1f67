#include "report_commands.h"

#include "cli_options.h"

#include "core/analysis/basic_report.h"
#include "core/analysis/report_catalogue.h"
#include "core/analysis/table_file.h"
#include "core/store/draw_store.h"

#include <QStringList>

#include <map>

using namespace pentad;

namespace {

const char* const kReportUsage =
    "用法：pentad-cli report basic --view CODE [--from P] [--to P] [--step N] [--positions 12345] "
    "[--csv FILE]";

} // namespace

int runReport(CliContext& context) {
    std::map<QString, QString> options;
    const QStringList known = {QStringLiteral("--view"),      QStringLiteral("--from"),
                               QStringLiteral("--to"),        QStringLiteral("--step"),
                               QStringLiteral("--positions"), QStringLiteral("--csv")};
    if (context.args.value(0) != QStringLiteral("basic") ||
        !parseOptions(context.args.mid(1), known, &options) ||
        !options.contains(QStringLiteral("--view"))) {
        context.err << kReportUsage << Qt::endl;
        return kExitUsage;
    }
    analysis::BasicOptions basic;
    bool ok = false;
    basic.code = options[QStringLiteral("--view")].toInt(&ok);
    const analysis::ReportView* view = ok ? analysis::reportView(basic.code) : nullptr;
    if (!view || view->panel != app::PanelCode::GridData) {
        context.err << "未知的报表代码：" << options[QStringLiteral("--view")] << Qt::endl;
        return kExitUsage;
    }
    if (options.contains(QStringLiteral("--step"))) {
        basic.step = options[QStringLiteral("--step")].toInt(&ok);
        if (!ok || basic.step < 1 || basic.step > 20) {
            context.err << "分析间隔应为 1 到 20。" << Qt::endl;
            return kExitUsage;
        }
    }
    if (options.contains(QStringLiteral("--positions"))) {
        basic.ticked = {};
        for (QChar c : options[QStringLiteral("--positions")]) {
            if (c < u'1' || c > u'5') {
                context.err << "位置应写作 1（万）到 5（个）的数字，如 12345。" << Qt::endl;
                return kExitUsage;
            }
            basic.ticked[static_cast<std::size_t>(c.unicode() - u'1')] = true;
        }
    }

    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    const QStringList periods = store.periodTextsOldestFirst();
    const auto defaults = store::defaultSelection(store::RangePair::Basic, periods);
    const QString from = options.contains(QStringLiteral("--from"))
                             ? options[QStringLiteral("--from")]
                             : periods.value(defaults.start);
    const QString to = options.contains(QStringLiteral("--to")) ? options[QStringLiteral("--to")]
                                                                : periods.value(defaults.end);
    QString message;
    const auto range = store::rangeFromTexts(from, to, &message);
    const auto table =
        range ? analysis::buildBasicReport(store, *range, basic, &message) : std::nullopt;
    if (!table) {
        context.err << message << Qt::endl;
        return kExitFailed;
    }
    if (options.contains(QStringLiteral("--csv"))) {
        QString error;
        if (!analysis::saveTableFile(*table, options[QStringLiteral("--csv")], &error)) {
            context.err << error << Qt::endl;
            return kExitFailed;
        }
        return kExitOk;
    }
    printTable(context.out, *table);
    return kExitOk;
}
