/*
 * Builds a report grid on FrozenGrid: names it and its frozen view, sets the model, and makes it
 * read-only with whole-row selection, a fixed row height and no row header.
 */
#include "gui/analysis/report_grid.h"

#include "gui/widgets/frozen_grid.h"
#include "gui/widgets/table_model.h"

#include <QHeaderView>
#include <QTableView>

namespace pentad::gui {

QTableView* makeReportGrid(QWidget* parent, const QString& name, TableModel* model, int rowHeight) {
    auto* grid = new FrozenGrid(parent);
    grid->setObjectName(name);
    // For gdXSXK the frozen view is named gdXSXKFrozen.
    grid->frozenView()->setObjectName(name + QStringLiteral("Frozen"));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace pentad::gui
