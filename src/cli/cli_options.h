#pragma once

#include "core/analysis/table.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <map>
#include <optional>

// "--name value" pairs; false when a name has no value or is not one of `known`.
bool parseOptions(const QStringList& args, const QStringList& known,
                  std::map<QString, QString>* options);

// How a refused option value is told: "--name “value”：reason".
QString refusedValue(const QString& name, const QString& value, const QString& reason);

// What a whole number must meet: empty when it may be used, else why not.
using NumberCheck = std::function<QString(int)>;

// The whole number `text` (given as option `name`) when `check` accepts it; otherwise nothing,
// having told why on `err`. A number beyond the program's integers meets `check` as the
// nearest of them, and is refused even when that one would do.
std::optional<int> checkedNumber(QTextStream& err, const QString& name, const QString& text,
                                 const NumberCheck& check);

// Option `name` through checkedNumber, `fallback` when it is absent.
std::optional<int> numberOption(QTextStream& err, const std::map<QString, QString>& options,
                                const QString& name, int fallback, const NumberCheck& check);
// Takes every "--name value" pair of `name` out of the arguments and answers the values;
// false when the last one has no value.
bool takeRepeated(QStringList& args, const QString& name, QStringList* values);

// Takes a flag without a value out of the arguments; true when it was there.
bool takeFlag(QStringList& args, const QString& name);

// The visible columns of a table as comma-separated lines (a field holding a comma or a quote
// in quotes), with the heading line first unless `headings` is false.
void printTable(QTextStream& out, const pentad::analysis::Table& table, bool headings = true);
