#pragma once

#include <QTableView>

namespace pentad::gui {

// A grid whose leading period columns (期号, 奖号) stay at the left while the others scroll
// sideways under them. A second view, sharing the model and the selection, lies over the
// grid and shows only those columns; their widths, heights and the vertical scrolling follow
// the grid.
class FrozenGrid : public QTableView {
    Q_OBJECT
  public:
    explicit FrozenGrid(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    // How many leading columns stay at the left for the model's present headings.
    int frozenColumns() const { return frozen_; }
    QTableView* frozenView() const { return overlay_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  private:
    void followColumns();
    void placeOverlay();
    int frozenWidth() const;

    QTableView* overlay_;
    int frozen_ = 0;
};

} // namespace pentad::gui
