#pragma once

#include "core/analysis/table.h"

#include <QString>

class QPrinter;
class QWidget;

namespace pentad::gui {

// A report table on paper: the title, "打印日期:" with the day, the visible columns, and
// "Page:" with its number at the foot of every page.
void printTable(QPrinter* printer, const pentad::analysis::Table& table, const QString& title);

// The print preview of a table on A4, from which the user prints.
void previewTable(QWidget* parent, const pentad::analysis::Table& table, const QString& title);

} // namespace pentad::gui
