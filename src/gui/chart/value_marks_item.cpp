/*
 * Draws the laid-out value marks as one chart item: setMarks stores them with the union of their
 * boxes, boundingRect reports that union, and paint writes each text centred in its box.
 */
#include "gui/chart/value_marks_item.h"

#include <QPainter>

namespace pentad::gui {

ValueMarksItem::ValueMarksItem(QGraphicsItem* chart) : QGraphicsItem(chart) {
    font_.setPointSize(7);
    // Above the series, their markers and the axes the chart draws.
    setZValue(100);
}

void ValueMarksItem::setMarks(std::vector<ValueMark> marks) {
    // Must come before bounds_ changes, so the scene still repaints the area the old marks
    // covered.
    prepareGeometryChange();
    marks_ = std::move(marks);
    bounds_ = QRectF();
    for (const ValueMark& mark : marks_)
        bounds_ |= mark.box;
    update();
}

QRectF ValueMarksItem::boundingRect() const {
    return bounds_;
}

void ValueMarksItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setFont(font_);
    painter->setPen(QColor(48, 48, 48));
    for (const ValueMark& mark : marks_)
        painter->drawText(mark.box, Qt::AlignCenter, mark.text);
}

} // namespace pentad::gui
