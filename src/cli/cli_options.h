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

// Takes every "--name value" pair of `name` out of the arguments and answers the values;
// false when the last one has no value.
bool takeRepeated(QStringList& args, const QString& name, QStringList* values);

// Takes a flag without a value out of the arguments; true when it was there.
bool takeFlag(QStringList& args, const QString& name);

// The visible columns of a table as comma-separated lines (a field holding a comma or a quote
// in quotes), with the heading line first unless `headings` is false.
void printCommaTable(QTextStream& out, const pentad::analysis::Table& table, bool headings = true);
