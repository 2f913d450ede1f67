/*
 * Wraps a report grid over a TableModel with 保存 and 打印 under it. setTable hands the table to the
 * model and applies its columns to the grid; both buttons read the table back from the model and
 * answer with a prompt instead while it has no rows.
 */
#include "gui/scheme/table_section.h"

#include "gui/analysis/report_grid.h"
#include "gui/panels/panel_save.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_model.h"
#include "gui/widgets/table_print.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

TableSection::TableSection(const QString& name, const QString& title, QWidget* parent)
    : QWidget(parent), title_(title), model_(new TableModel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    grid_ = makeReportGrid(this, name, model_, fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true); // the notes take the rest
    // The grid takes every extra height of the section, the button row only what it needs.
    column->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("保存"), this);
    save->setObjectName(name + QStringLiteral("Save"));
    auto* print = new QPushButton(QStringLiteral("打印"), this);
    print->setObjectName(name + QStringLiteral("Print"));
    buttons->addWidget(save);
    buttons->addWidget(print);
    column->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TableSection::save);
    connect(print, &QPushButton::clicked, this, &TableSection::print);
}

void TableSection::setTable(analysis::Table table) {
    model_->setTable(std::move(table));
    // The columns are applied again for each new table, after the model holds it.
    applyColumns(grid_, model_->table());
}

const analysis::Table& TableSection::table() const {
    return model_->table();
}

void TableSection::save() {
    // A table with columns but no rows counts as empty here.
    if (table().rowCount() == 0)
        Prompt::info(this, QStringLiteral("表格中还没有数据。"));
    else
        saveTable(this, table(), QStringLiteral("保存") + title_);
}

void TableSection::print() {
    if (table().rowCount() == 0)
        Prompt::info(this, QStringLiteral("表格中还没有数据。"));
    else
        previewTable(this, table(), title_);
}

} // namespace pentad::gui
