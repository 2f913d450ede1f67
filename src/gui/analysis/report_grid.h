#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace pentad::gui {

class TableModel;

// A read-only grid showing a report model: whole rows selected, no row numbers, the period
// and draw columns kept at the left when it scrolls sideways.
QTableView* makeReportGrid(QWidget* parent, const QString& name, TableModel* model, int rowHeight);

} // namespace pentad::gui
