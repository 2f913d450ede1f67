/*
 * Draws one bold white character on a rounded tile of the given colour at 24, 32 and 48 pixels. It
 * adds each size to the icon so Qt can pick the nearest one.
 */
#include "gui/widgets/glyph_icon.h"

#include <QPainter>
#include <QPixmap>

namespace pentad::gui {

QIcon glyphIcon(QChar glyph, const QColor& tile) {
    QIcon icon;
    for (int side : {24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tile);
        // At side 32 the tile is 30 by 30 from (1,1) with corner radius 6.4, and the font is
        // 32*3/5 = 19 pixels.
        painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), side / 5.0, side / 5.0);
        QFont font = painter.font();
        font.setPixelSize(side * 3 / 5);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(glyph));
        // The painter is ended before the pixmap is added to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace pentad::gui
