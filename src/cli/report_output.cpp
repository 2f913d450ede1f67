/*
 * Shared helpers for the report commands. writeTable sends a finished table to a PDF printout, a
 * table file or the output stream. pairRangeOf turns the pair's default selection into the
 * --from/--to defaults that storedRangeOf reads. refused and positionsOf print problems on the
 * error stream and answer with a failure code or with nothing.
 */
#include "report_output.h"

#include "cli_options.h"
#include "range_options.h"

#include "core/analysis/table_file.h"
#include "print/pdf_file.h"

#include <QStringList>

using namespace pentad;

int writeTable(CliContext& context, const ReportOptions& options, const analysis::Table& table,
               const QString& title) {
    const auto pdf = options.find(QStringLiteral("--pdf"));
    const auto csv = options.find(QStringLiteral("--csv"));
    if (pdf == options.end() && csv == options.end()) {
        printTable(context.out, table);
        return kExitOk;
    }
    QString error;
    // If both options are given, --pdf wins because it is tested first. The table-file branch is
    // reached only when --csv is present, so csv->second is valid there.
    const bool written = pdf != options.end()
                             ? print::saveTablePdf(table, title, pdf->second, &error)
                             : analysis::saveTableFile(table, csv->second, &error);
    return written ? kExitOk : refused(context, error);
}

std::optional<store::PeriodRange> pairRangeOf(CliContext& context, const store::DrawStore& store,
                                              store::RangePair pair, const ReportOptions& options,
                                              int* exit) {
    const QStringList periods = store.periodTextsOldestFirst();
    const auto defaults = store::defaultSelection(pair, periods);
    // QStringList::value answers a default-constructed string for an index outside the list, so a
    // default index past the end never reads out of range.
    const auto period = [&](int index) { return store::periodOfText(periods.value(index)); };
    return storedRangeOf(context, store, options, {period(defaults.start), period(defaults.end)},
                         exit);
}

int refused(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return kExitFailed;
}

std::optional<std::array<bool, 5>> positionsOf(CliContext& context, const QString& digits) {
    // All five positions start unticked. An empty string yields all false, and a repeated digit
    // just ticks the same position again.
    std::array<bool, 5> ticked{};
    for (QChar c : digits) {
        if (c < u'1' || c > u'5') {
            context.err << "位置应写作 1（万）到 5（个）的数字，如 12345。" << Qt::endl;
            return std::nullopt;
        }
        // Maps '1'..'5' to indices 0..4. For example, "135" ticks indices 0, 2 and 4.
        ticked[static_cast<std::size_t>(c.unicode() - u'1')] = true;
    }
    return ticked;
}
