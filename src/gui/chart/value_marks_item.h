#pragma once

#include "gui/chart/value_marks.h"

#include <QFont>
#include <QGraphicsItem>

#include <vector>

namespace pentad::gui {

// Writes value marks above every shape of the chart it belongs to.
class ValueMarksItem : public QGraphicsItem {
  public:
    explicit ValueMarksItem(QGraphicsItem* chart);

    const QFont& font() const { return font_; }
    const std::vector<ValueMark>& marks() const { return marks_; }
    void setMarks(std::vector<ValueMark> marks);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    QFont font_;
    std::vector<ValueMark> marks_;
    QRectF bounds_;
};

} // namespace pentad::gui
