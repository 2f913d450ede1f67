/*
 * Option parsing and output helpers shared by the CLI commands. They read "--name value" pairs,
 * take repeated options and flags out of an argument list, check whole numbers and print tables as
 * comma-separated lines. checkedNumber is where a number's text, integer range and field rule are
 * all checked, and numberOption adds a fallback for an absent option.
 */
#include "cli_options.h"

#include <algorithm>
#include <limits>

namespace {

// A field of a comma-separated line: in quotes when it holds a comma, a quote or a line end.
QString csvField(QString text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    // Inner quotes are doubled, so a"b becomes "a""b".
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

bool parseOptions(const QStringList& args, const QStringList& known,
                  std::map<QString, QString>* options) {
    // Arguments are read in steps of two. A name with no value fails, and a name given twice keeps
    // its last value.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        if (!known.contains(args[i]) || i + 1 >= args.size())
            return false;
        (*options)[args[i]] = args[i + 1];
    }
    return true;
}

bool takeRepeated(QStringList& args, const QString& name, QStringList* values) {
    // After a pair is removed, the search restarts at the same index because the rest has shifted
    // down. ["--x","a","--x","b"] gives a and b and leaves the list empty.
    for (qsizetype i = args.indexOf(name); i >= 0; i = args.indexOf(name, i)) {
        if (i + 1 >= args.size())
            return false;
        values->append(args[i + 1]);
        args.remove(i, 2);
    }
    return true;
}

bool takeFlag(QStringList& args, const QString& name) {
    return args.removeAll(name) > 0;
}

void printTable(QTextStream& out, const pentad::analysis::Table& table, bool headings) {
    // Row -1 stands for the heading line, which is skipped when headings is false.
    for (int row = headings ? -1 : 0; row < table.rowCount(); ++row) {
        QStringList fields;
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.column(c).visible)
                fields << csvField(row < 0 ? table.column(c).heading : table.cell(row, c).text);
        out << fields.join(u',') << '\n';
    }
    out.flush();
}

QString refusedValue(const QString& name, const QString& value, const QString& reason) {
    return QStringLiteral("%1 “%2”：%3").arg(name, value, reason);
}

std::optional<int> checkedNumber(QTextStream& err, const QString& name, const QString& text,
                                 const NumberCheck& check) {
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    // "99999999999" parses as a long long and is clamped to the int maximum, so check sees that
    // value. Even if check accepts it, value != number refuses it as out of range. Text beyond
    // long long fails to parse and is refused as not an integer.
    const auto value = static_cast<int>(std::clamp<qlonglong>(
        number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The check's own reason comes first. The range reason is given only when the check found
    // nothing wrong.
    QString reason = ok ? check(value) : QStringLiteral("不是整数。");
    if (reason.isEmpty() && value != number)
        reason = QStringLiteral("超出可用的范围。");
    if (reason.isEmpty())
        return value;
    err << refusedValue(name, text, reason) << Qt::endl;
    return std::nullopt;
}

std::optional<int> numberOption(QTextStream& err, const std::map<QString, QString>& options,
                                const QString& name, int fallback, const NumberCheck& check) {
    const auto given = options.find(name);
    return given == options.end() ? std::optional(fallback)
                                  : checkedNumber(err, name, given->second, check);
}
