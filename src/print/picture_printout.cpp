/*
 * Draws one image onto a paged device, scaled with its aspect ratio kept to the largest size the
 * printable area allows and centred in it.
 */
#include "print/picture_printout.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace pentad::print {

void paintPicture(QPagedPaintDevice& device, const QImage& picture) {
    QPainter painter(&device);
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // For example, a 1600×900 picture on a 2000×2800 area becomes 2000×1125, placed 837.5 pixels
    // down.
    const QSizeF size = QSizeF(picture.size()).scaled(page.size(), Qt::KeepAspectRatio);
    const QRectF target(
        QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

} // namespace pentad::print
