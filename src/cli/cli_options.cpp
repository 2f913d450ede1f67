#include "cli_options.h"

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
