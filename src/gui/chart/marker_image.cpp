/*
 * Paints a marker shape into a small transparent image that a line series draws at each of its
 * points. outline gives each marker kind's polygon inside the picture, and markerImage fills that
 * polygon in the point's colour with a darker one-pixel edge.
 */
#include "gui/chart/marker_image.h"

#include <QPainter>
#include <QPolygonF>

namespace pentad::gui {

namespace {

// Edge length of the picture; the small square is drawn inside it.
constexpr int kMarkerSize = 9;

QPolygonF outline(chart::Marker marker) {
    // s is 8, so shapes span pixels 0 to 8 of the 9, and c = 4 is the middle. The square is inset
    // by 0.5 so its one-pixel edge lands on whole pixels.
    const double s = kMarkerSize - 1;
    const double c = s / 2;
    switch (marker) {
    case chart::Marker::SmallSquare: return QPolygonF(QRectF(2, 2, s - 4, s - 4));
    case chart::Marker::Square: return QPolygonF(QRectF(0.5, 0.5, s - 1, s - 1));
    case chart::Marker::Diamond: return QPolygonF({{c, 0}, {s, c}, {c, s}, {0, c}});
    case chart::Marker::Triangle: return QPolygonF({{c, 0}, {s, s}, {0, s}});
    case chart::Marker::DownTriangle: return QPolygonF({{0, 0}, {s, 0}, {c, s}});
    case chart::Marker::None: break;
    }
    return {};
}

} // namespace

QImage markerImage(chart::Marker marker, const QColor& colour) {
    if (marker == chart::Marker::None)
        return {};
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(colour);
    painter.drawPolygon(outline(marker));
    return image;
}

} // namespace pentad::gui
