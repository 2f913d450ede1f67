/*
 * Turns a grid and its table into print content, either all rows or only the rows inside the
 * grid's visible window, under a title. viewPrint takes that title from the caption of the panel's
 * checked catalogue view.
 */
#include "gui/analysis/grid_print.h"

#include "core/analysis/print_tables.h"
#include "core/analysis/report_catalogue.h"

#include <QHeaderView>
#include <QTableView>

namespace pentad::gui {

TablePrint gridPrint(const QTableView& grid, const analysis::Table& table, PrintScope scope,
                     const QString& title) {
    if (scope == PrintScope::AllRecords)
        return {table, title};
    // rowAt(0) is -1 when no row sits at the top of the viewport, and then an empty slice is
    // printed.
    const int first = grid.rowAt(0);
    if (first < 0)
        return {analysis::rowsOf(table, 0, 0), title};
    const int last = grid.rowAt(grid.viewport()->height() - 1);
    // If the bottom pixel lies below the last row, the slice runs to the table's end. For example,
    // first 10 and last 29 give rowsOf(table, 10, 20).
    const int end = last < 0 ? table.rowCount() : last + 1;
    return {analysis::rowsOf(table, first, end - first), title};
}

TablePrint viewPrint(const Panel& panel, const QTableView& grid, const analysis::Table& table,
                     PrintScope scope) {
    const auto code = panel.checkedView();
    // With no checked view, or a code the catalogue lacks, the print has an empty title.
    const analysis::ReportView* view = code ? analysis::reportView(*code) : nullptr;
    return gridPrint(grid, table, scope, view ? view->caption : QString());
}

} // namespace pentad::gui
