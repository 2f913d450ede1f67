/*
 * Commands that work on the draw store directly: import, draws (listing and entering single draws)
 * and restore. It also defines openStore, which the other commands use to open the data home's
 * store. openStore prints the store's message and, when a backup exists, points to pentad-cli
 * restore. runDraws checks the argument shape with isEntry before opening the store, then lists or
 * dispatches add, set or remove. restore works on the file path without opening the store.
 */
#include "draw_commands.h"

#include "core/store/draw_entry.h"
#include "core/store/draw_import.h"
#include "core/store/draw_store.h"
#include "core/store/store_backup.h"

#include <ranges>

using namespace pentad;

bool openStore(CliContext& context, store::DrawStore& store) {
    const store::StoreOpening opening = store.open(context.paths.drawsFile);
    if (opening.ok())
        return true;
    context.err << opening.message << Qt::endl;
    // The restore hint is given only when the opening says a backup can be restored.
    if (opening.canRestore())
        context.err << "有备份 " << store::backupPathOf(context.paths.drawsFile)
                    << "：运行 pentad-cli restore 恢复备份。" << Qt::endl;
    return false;
}

int runImport(CliContext& context) {
    // The single argument is the file path passed to importDrawFile.
    if (context.args.size() != 1) {
        context.err << "用法：pentad-cli import FILE" << Qt::endl;
        return kExitUsage;
    }
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    QString error;
    const auto report = store::importDrawFile(store, context.args.front(), &error);
    if (!report) {
        context.err << error << Qt::endl;
        return kExitFailed;
    }
    context.out << store::describeImport(*report) << Qt::endl;
    // Nothing taken from a file of refused lines is a failure, not an empty success.
    return report->added == 0 && !report->rejected.empty() ? kExitFailed : kExitOk;
}

namespace {

const char* const kDrawsUsage = "用法：pentad-cli draws [add PERIOD DIGITS [--force] | "
                                "set PERIOD DIGITS | remove PERIOD]";

int listDraws(CliContext& context, const store::DrawStore& store) {
    context.out << "period,d1,d2,d3,d4,d5\n";
    // The history is reversed from newest-first, so the lines come oldest first under the header,
    // in the layout import reads.
    for (const store::Draw& draw : store.newestFirst() | std::views::reverse) {
        context.out << draw.period;
        for (auto digit : draw.digits)
            context.out << ',' << int(digit);
        context.out << '\n';
    }
    context.out.flush();
    return kExitOk;
}

// draws add: one new draw with the rules of the entry dialog; a gap after the newest stored
// period is refused unless --force says it is meant.
store::EntryResult addDraw(CliContext& context, store::DrawStore& store, int period, bool force) {
    // A single row is inserted. When there is a gap after the newest period, the callback gets the
    // message and its answer decides whether to go on. Without --force it prints why and nothing
    // is added.
    return store::insertRows(store, {{period, context.args[2]}}, [&](const QString& missing) {
        if (!force)
            context.err << missing << "。没有添加任何数据；确实要添加请加 --force。" << Qt::endl;
        return force;
    });
}

// draws add / set / remove: one draw by hand.
int enterDraw(CliContext& context, store::DrawStore& store) {
    const QString& action = context.args[0];
    // Every action needs a valid period, and add must also pass periodRefusal.
    const auto period = store::periodFromText(context.args[1]);
    if (!period) {
        context.err << "期号“" << context.args[1] << "”应为七位数字的有效期号。" << Qt::endl;
        return kExitUsage;
    }
    if (action == QStringLiteral("add")) {
        if (const auto refusal = store::periodRefusal(*period)) {
            context.err << *refusal << "。" << Qt::endl;
            return kExitUsage;
        }
    }
    // isEntry admits four arguments only as add ... --force, so four means forced.
    const bool force = context.args.size() == 4;
    // Any action other than add or set reaching here is remove, the only other one isEntry admits.
    const store::EntryResult result =
        action == QStringLiteral("add")   ? addDraw(context, store, *period, force)
        : action == QStringLiteral("set") ? store::correctDraw(store, *period, context.args[2])
                                          : store::removeDraw(store, *period);
    // A change reports on the output, a refusal on err, and the exit follows changed.
    if (!result.message.isEmpty())
        (result.changed ? context.out : context.err) << result.message << Qt::endl;
    return result.changed ? kExitOk : kExitFailed;
}

bool isEntry(const QStringList& args) {
    const QString action = args.value(0);
    if (action == QStringLiteral("remove"))
        return args.size() == 2;
    if (action == QStringLiteral("set"))
        return args.size() == 3;
    // add takes three arguments, or four when the last is exactly --force.
    return action == QStringLiteral("add") &&
           (args.size() == 3 || (args.size() == 4 && args[3] == QStringLiteral("--force")));
}

} // namespace

int runDraws(CliContext& context) {
    const QStringList& args = context.args;
    const bool list = args.isEmpty();
    if (!list && !isEntry(args)) {
        context.err << kDrawsUsage << Qt::endl;
        return kExitUsage;
    }
    store::DrawStore store;
    if (!openStore(context, store))
        return kExitFailed;
    return list ? listDraws(context, store) : enterDraw(context, store);
}

int runRestore(CliContext& context) {
    // Only a single "--force" is accepted. Any other argument is a usage error.
    const bool force = context.args == QStringList{QStringLiteral("--force")};
    if (!context.args.isEmpty() && !force) {
        context.err << "用法：pentad-cli restore [--force]" << Qt::endl;
        return kExitUsage;
    }
    // Keep refuses to replace a store that still opens, and Replace overrides that.
    const store::RestoreResult restored = store::restoreBackup(
        context.paths.drawsFile, force ? store::HealthyStore::Replace : store::HealthyStore::Keep);
    if (!restored.ok) {
        context.err << restored.message << Qt::endl;
        // When the refusal came from a store that opens, the user is told how to force it.
        if (restored.storeOpens)
            context.err << "确实要用备份替换它，请运行 pentad-cli restore --force。" << Qt::endl;
        return kExitFailed;
    }
    context.out << restored.message << Qt::endl;
    return kExitOk;
}
