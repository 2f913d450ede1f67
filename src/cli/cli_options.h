#pragma once

#include "core/analysis/table.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <map>

// "--name value" pairs; false when a name has no value or is not one of `known`.
bool parseOptions(const QStringList& args, const QStringList& known,
                  std::map<QString, QString>* options);

// The visible columns of a table, tab-separated, headings first.
void printTable(QTextStream& out, const pentad::analysis::Table& table);
