#pragma once

#include "gui/panels/panel.h"

class QTableView;

namespace pentad::gui {

// What the print entries give for a grid showing `table`: the rows visible in the grid's
// window ("打印可视区域") or all of them ("打印所有纪录"), headed by `title`.
TablePrint gridPrint(const QTableView& grid, const analysis::Table& table, PrintScope scope,
                     const QString& title);

// The same for the grid of a panel's checked catalogue view, headed by the view's caption.
TablePrint viewPrint(const Panel& panel, const QTableView& grid, const analysis::Table& table,
                     PrintScope scope);

} // namespace pentad::gui
