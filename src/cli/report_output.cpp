#include "report_output.h"

#include "cli_options.h"

#include "core/analysis/table_file.h"
#include "print/pdf_file.h"

#include <QStringList>

using namespace pentad;

int writeTable(CliContext& context, const Options& options, const analysis::Table& table,
               const QString& title) {
    const auto pdf = options.find(QStringLiteral("--pdf"));
    const auto csv = options.find(QStringLiteral("--csv"));
    if (pdf == options.end() && csv == options.end()) {
        printTable(context.out, table);
        return kExitOk;
    }
    QString error;
    const bool written = pdf != options.end()
                             ? print::saveTablePdf(table, title, pdf->second, &error)
                             : analysis::saveTableFile(table, csv->second, &error);
    return written ? kExitOk : refused(context, error);
}

std::optional<store::PeriodRange> rangeOf(const store::DrawStore& store, store::RangePair pair,
                                          const Options& options, QString* message) {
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
