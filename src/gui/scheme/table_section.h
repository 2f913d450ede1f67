#pragma once

#include "core/analysis/table.h"

#include <QWidget>

class QTableView;

namespace pentad::gui {

class TableModel;

// A table of the scheme windows: the grid, and under it 保存 (a table file) and 打印 (the
// print preview). Both say so when there is nothing to give yet.
class TableSection : public QWidget {
    Q_OBJECT
  public:
    // `name` names the grid ("gd..."), its buttons are `name` + "Save" and + "Print";
    // `title` heads the printout and the save dialog.
    TableSection(const QString& name, const QString& title, QWidget* parent);

    void setTable(pentad::analysis::Table table);
    const pentad::analysis::Table& table() const;
    QTableView* grid() const { return grid_; }

  private:
    void save();
    void print();

    QString title_;
    TableModel* model_;
    QTableView* grid_;
};

} // namespace pentad::gui
