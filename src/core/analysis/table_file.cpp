/*
 * Turns a table into comma-separated lines, with the heading line first and hidden columns
 * skipped, and writes them through the atomic file writer.
 */
#include "core/analysis/table_file.h"

#include "core/text/line_file.h"

#include <QStringList>

namespace pentad::analysis {

namespace {

QString quotedFields(const Table& table, int row) {
    QString line;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (!table.column(c).visible)
            continue;
        // Row -1 stands for the heading line; a field a"b comes out as "a""b",.
        QString field = row < 0 ? table.column(c).heading : table.cell(row, c).text;
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        line += QLatin1Char('"') + field + QStringLiteral("\",");
    }
    return line;
}

} // namespace

QByteArray tableFileBytes(const Table& table) {
    QStringList lines;
    lines.reserve(table.rowCount() + 1);
    // Starting at -1 puts the headings before row 0.
    for (int row = -1; row < table.rowCount(); ++row)
        lines << quotedFields(table, row);
    return text::joinCrLf(lines);
}

bool saveTableFile(const Table& table, const QString& path, QString* error) {
    return text::writeFileAtomically(path, tableFileBytes(table), error);
}

} // namespace pentad::analysis
