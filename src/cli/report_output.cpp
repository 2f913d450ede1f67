#include "report_output.h"

#include "cli_options.h"
#include "core/analysis/table_file.h"
#include "core/store/draw_store.h"

#include <QStringList>

using namespace pentad;

int writeTable(CliContext& context, const ReportOptions& options, const analysis::Table& table) {
    const auto csv = options.find(QStringLiteral("--csv"));
    if (csv == options.end()) {
        printTable(context.out, table);
        return kExitOk;
    }
    QString error;
    if (!analysis::saveTableFile(table, csv->second, &error))
        return refused(context, error);
    return kExitOk;
}

std::optional<store::PeriodRange> rangeOf(const store::DrawStore& store, store::RangePair pair,
                                          const ReportOptions& options, QString* message) {
    const QStringList periods = store.periodTextsOldestFirst();
    const auto defaults = store::defaultSelection(pair, periods);
    const auto given = [&](const char* name, int fallback) {
        const auto it = options.find(QString::fromLatin1(name));
        return it != options.end() ? it->second : periods.value(fallback);
    };
    return store::rangeFromTexts(given("--from", defaults.start), given("--to", defaults.end),
                                 message);
}

int refused(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return kExitFailed;
}

std::optional<std::array<bool, 5>> positionsOf(CliContext& context, const QString& digits) {
    std::array<bool, 5> ticked{};
    for (QChar c : digits) {
        if (c < u'1' || c > u'5') {
            context.err << "位置应写作 1（万）到 5（个）的数字，如 12345。" << Qt::endl;
            return std::nullopt;
        }
        ticked[static_cast<std::size_t>(c.unicode() - u'1')] = true;
    }
    return ticked;
}
