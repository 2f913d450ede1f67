/*
 * Presents an analysis::Table to Qt views read-only, and copies the table's column visibility and
 * widths onto a view. setTable replaces the whole table under a model reset. data maps each cell's
 * text, colours and bold flag to Qt roles, with every cell centred, and a cell without a
 * background takes its column's. Horizontal headings come from the table's columns and vertical
 * headings are row numbers from 1. Call applyColumns after setTable, because the view only has the
 * new column count once the model is reset.
 */
#include "gui/widgets/table_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace pentad::gui {

using pentad::analysis::Table;

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TableModel::setTable(Table table) {
    // A full reset is used because both the row count and the column count may change.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.columnCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    // An index outside the current table returns an empty value instead of reaching cell().
    if (!index.isValid() || index.row() >= table_.rowCount() ||
        index.column() >= table_.columnCount())
        return {};
    const auto& cell = table_.cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: return cell.text;
    case Qt::BackgroundRole: {
        // The cell's colour wins. A cell without one in a coloured column takes the column's
        // colour; with neither, no brush is returned and the view's default shows.
        const auto rgb =
            cell.background ? cell.background : table_.column(index.column()).background;
        return rgb ? QVariant(QBrush(QColor::fromRgb(*rgb))) : QVariant();
    }
    case Qt::ForegroundRole:
        return cell.foreground ? QVariant(QBrush(QColor::fromRgb(*cell.foreground))) : QVariant();
    case Qt::FontRole:
        if (cell.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < table_.columnCount() ? QVariant(table_.column(section).heading)
                                              : QVariant();
    // Vertical headings number rows from 1, so row 0 shows "1".
    return section + 1;
}

void applyColumns(QTableView* view, const Table& table) {
    for (int c = 0; c < table.columnCount(); ++c) {
        view->setColumnHidden(c, !table.column(c).visible);
        // The table's width is what files and printouts use; on screen a column never clips
        // its heading or its texts.
        const int fit = std::max(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(c),
                                 view->horizontalHeader()->sectionSizeHint(c));
        // Example: a table width of 40 with contents needing 65 gives 65; a table width of 120
        // gives 120.
        view->setColumnWidth(c, std::max(table.column(c).width, fit));
    }
}

} // namespace pentad::gui
