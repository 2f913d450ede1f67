/*
 * Implements the ledger command. It lists records over an optional period range, either as a
 * printed table or as a table file with the totals printed. It records the bets of a result file
 * for a period, optionally tagged with a filter scheme, and removes one record by id. runLedger
 * dispatches on the first argument, and settleLedger runs after draws are written to settle the
 * ledger against the stored draws. The prize per bet is read from the settings file each time it
 * is needed. Only adding creates a missing ledger file.
 */
#include "ledger_commands.h"

#include "cli_options.h"
#include "core/analysis/table_file.h"
#include "core/app/app_settings.h"
#include "core/filter/result_file.h"
#include "core/ledger/ledger_entry.h"
#include "core/ledger/ledger_table.h"
#include "core/ledger/settlement.h"
#include "core/store/draw_entry.h"
#include "core/store/draw_store.h"
#include "filter_commands.h"

#include <QFileInfo>

using namespace pentad;

namespace {

using Options = std::map<QString, QString>;

const char* const kLedgerUsage =
    "用法：pentad-cli ledger [--from P] [--to P] [--csv FILE]\n"
    "      pentad-cli ledger add --period P --results FILE [--filter F.sfl] [--multiple M] "
    "[--late]\n"
    "      pentad-cli ledger remove ID";

// Prints the optional reason before the usage text and returns the usage exit code, so callers can
// return its result directly.
int usage(CliContext& context, const QString& why = QString()) {
    if (!why.isEmpty())
        context.err << why << Qt::endl;
    context.err << kLedgerUsage << Qt::endl;
    return kExitUsage;
}

int failed(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return kExitFailed;
}

// Reads the settings file anew at each call and passes its prize per bet through ledgerPrize.
int prizeOfSettings(const CliContext& context) {
    return ledger::ledgerPrize(app::AppSettings(context.paths.settingsFile).prizePerBet());
}

// Opens the ledger of the data home, made when `create` and missing; without `create` a
// missing ledger stays closed and reads as empty. Prints the refusal.
bool openLedger(CliContext& context, ledger::LedgerStore& ledger, bool create) {
    // Only adding passes create. Listing, removing or settling on a data home without a ledger
    // therefore never leaves a ledger file behind.
    if (!create && !QFileInfo::exists(context.paths.ledgerFile))
        return true;
    const store::StoreOpening opening = ledger.open(context.paths.ledgerFile);
    if (!opening.ok())
        context.err << opening.message << Qt::endl;
    return opening.ok();
}

// The period an option names; a wrong one is told and nothing is returned.
std::optional<int> periodOption(CliContext& context, const Options& options, const char* name) {
    const auto it = options.find(QString::fromLatin1(name));
    if (it == options.end())
        return std::nullopt;
    // An absent option returns nothing without a message, so callers check contains() first to
    // tell "not given" from "wrong". The message for a wrong one is printed here, and callers only
    // turn nothing into the usage exit.
    const auto period = store::periodFromText(it->second);
    if (!period)
        context.err << "期号“" << it->second << "”应为七位数字的有效期号。" << Qt::endl;
    return period;
}

int listLedger(CliContext& context) {
    Options options;
    const QStringList known = {QStringLiteral("--from"), QStringLiteral("--to"),
                               QStringLiteral("--csv")};
    if (!parseOptions(context.args, known, &options))
        return usage(context);
    ledger::LedgerSelection selection;
    // An absent bound leaves the selection open on that side. A bound that is present but not a
    // valid period makes the whole listing a usage error.
    const auto bound = [&](const char* name, std::optional<int>& into) {
        if (!options.contains(QString::fromLatin1(name)))
            return true;
        into = periodOption(context, options, name);
        return into.has_value();
    };
    if (!bound("--from", selection.from) || !bound("--to", selection.to))
        return usage(context);
    // Only both bounds given in reverse order is refused, e.g. --from 2026258 --to 2026200. A
    // single bound needs no order check.
    if (selection.from && selection.to && *selection.from > *selection.to)
        return usage(context, QStringLiteral("起始期号 %1 晚于终止期号 %2。")
                                  .arg(*selection.from)
                                  .arg(*selection.to));
    ledger::LedgerStore ledger;
    if (!openLedger(context, ledger, false))
        return kExitFailed;
    const auto records = ledger::selectRecords(ledger.records(), selection);
    const analysis::Table table = ledger::ledgerTable(records);
    // With --csv the table goes to the file and only the totals line is printed; without it the
    // whole table goes to the output.
    if (const auto csv = options.find(QStringLiteral("--csv")); csv != options.end()) {
        QString error;
        if (!analysis::saveTableFile(table, csv->second, &error))
            return failed(context, error);
        context.out << ledger::totalsText(ledger::totalsOf(records)) << Qt::endl;
        return kExitOk;
    }
    printTable(context.out, table);
    return kExitOk;
}

int addRecord(CliContext& context) {
    // Drops the word "add". --late takes no value and is not among the known options, so it is
    // removed before parsing.
    QStringList args = context.args.mid(1);
    ledger::RecordRequest request;
    request.late = args.removeAll(QStringLiteral("--late")) > 0;
    Options options;
    const QStringList known = {QStringLiteral("--period"), QStringLiteral("--results"),
                               QStringLiteral("--filter"), QStringLiteral("--multiple")};
    // --period and --results are required; --filter and --multiple are optional.
    if (!parseOptions(args, known, &options) || !options.contains(QStringLiteral("--period")) ||
        !options.contains(QStringLiteral("--results")))
        return usage(context);
    const auto period = periodOption(context, options, "--period");
    if (!period)
        return usage(context);
    request.period = *period;
    if (const auto multiple = options.find(QStringLiteral("--multiple"));
        multiple != options.end()) {
        bool ok = false;
        // Without --multiple, request.multiple keeps the default of RecordRequest. A non-integer
        // text is a usage error naming the text.
        request.multiple = multiple->second.toInt(&ok);
        if (!ok)
            return usage(context, QStringLiteral("倍数“%1”应为整数。").arg(multiple->second));
    }
    const QString results = options[QStringLiteral("--results")];
    QString error;
    const auto bets = filter::readResultFile(results, &error);
    if (!bets)
        return failed(context, error);
    // The result file is read and checked before either store is opened, so a bad or empty file
    // creates no ledger file.
    if (bets->empty())
        return failed(context, QStringLiteral("文件 %1 中没有投注号码。").arg(results));
    request.bets = *bets;
    // The scheme name is the file's complete base name, e.g. "my.scheme" for /x/my.scheme.sfl.
    if (const auto scheme = options.find(QStringLiteral("--filter")); scheme != options.end()) {
        filter::FilterState state;
        if (!openScheme(context, scheme->second, state))
            return kExitFailed;
        request.scheme = state;
        request.schemeName = QFileInfo(scheme->second).completeBaseName();
    }
    store::DrawStore store;
    ledger::LedgerStore ledger;
    // The draw store is opened before the ledger. Through the short-circuit, the ledger file is
    // created only after the draws could be read.
    if (!openStore(context, store) || !openLedger(context, ledger, true))
        return kExitFailed;
    // An outcome without an id is a refusal whose reason is in its message. With an id, the
    // message is printed after the new id.
    const ledger::RecordOutcome outcome =
        ledger::recordBets(ledger, request, store.newestFirst(), prizeOfSettings(context),
                           QDateTime::currentDateTime());
    if (!outcome.id)
        return failed(context, outcome.message);
    context.out << "编号 " << *outcome.id << "：" << outcome.message << Qt::endl;
    return kExitOk;
}

int removeRecord(CliContext& context) {
    // Accepts exactly the word "remove" and one id, with no options.
    if (context.args.size() != 2)
        return usage(context);
    bool ok = false;
    const qint64 id = context.args[1].toLongLong(&ok);
    if (!ok)
        return usage(context, QStringLiteral("编号“%1”应为整数。").arg(context.args[1]));
    ledger::LedgerStore ledger;
    if (!openLedger(context, ledger, false))
        return kExitFailed;
    const ledger::LedgerRecord* record = ledger.record(id);
    if (!record)
        return failed(context, QStringLiteral("投注记录中没有编号为 %1 的记录。").arg(id));
    // The confirmation is built before remove() is called, while the record with its period and
    // scheme name is still in the ledger.
    const QString removed = QStringLiteral("已删除编号为 %1 的投注记录（第 %2 期，方案“%3”）。")
                                .arg(id)
                                .arg(record->period)
                                .arg(record->schemeName);
    QString error;
    if (!ledger.remove(id, &error))
        return failed(context, error);
    context.out << removed << Qt::endl;
    return kExitOk;
}

} // namespace

int runLedger(CliContext& context) {
    // An empty argument list, or one starting with an option such as "ledger --from 2026001",
    // lists the ledger. Any other word besides add and remove is a usage error.
    const QString action = context.args.value(0);
    if (action == QStringLiteral("add"))
        return addRecord(context);
    if (action == QStringLiteral("remove"))
        return removeRecord(context);
    if (!action.isEmpty() && !action.startsWith(QStringLiteral("--")))
        return usage(context);
    return listLedger(context);
}

void settleLedger(CliContext& context, const store::DrawStore& store) {
    if (!QFileInfo::exists(context.paths.ledgerFile))
        return;
    ledger::LedgerStore ledger;
    // Failures here only print, since the draws are already saved. The caller's exit code is not
    // touched.
    if (!openLedger(context, ledger, false)) {
        context.err << "投注记录未结算，开奖数据已保存。" << Qt::endl;
        return;
    }
    QString error;
    const auto report =
        ledger::settleLedger(ledger, store.newestFirst(), prizeOfSettings(context), &error);
    if (!report)
        context.err << error << Qt::endl;
    else if (const QString text = ledger::settleReportText(*report); !text.isEmpty())
        context.out << text << Qt::endl;
}
