#include "cli_options.h"

#include <algorithm>
#include <limits>

bool parseOptions(const QStringList& args, const QStringList& known,
                  std::map<QString, QString>* options) {
    for (qsizetype i = 0; i < args.size(); i += 2) {
        if (!known.contains(args[i]) || i + 1 >= args.size())
            return false;
        (*options)[args[i]] = args[i + 1];
    }
    return true;
}

void printTable(QTextStream& out, const pentad::analysis::Table& table) {
    for (int row = -1; row < table.rowCount(); ++row) {
        QStringList fields;
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.column(c).visible)
                fields << (row < 0 ? table.column(c).heading : table.cell(row, c).text);
        out << fields.join(QLatin1Char('\t')) << '\n';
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
    const auto value = static_cast<int>(std::clamp<qlonglong>(
        number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
