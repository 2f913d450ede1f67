/*
 * Renders a widget into an image, stacks two images vertically on white, and writes an image as
 * PNG or BMP. The image is encoded in memory before anything touches disk, and the bytes then go
 * through an atomic file write. An encoding failure therefore leaves any existing file unchanged.
 */
#include "gui/widgets/widget_picture.h"

#include "core/text/line_file.h"

#include <QBuffer>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace pentad::gui {

QImage widgetPicture(const QWidget& widget) {
    QImage picture(widget.size(), QImage::Format_RGB32);
    // The white fill shows wherever the widget paints nothing.
    picture.fill(Qt::white);
    // Rendering reads the widget; it is not changed.
    const_cast<QWidget&>(widget).render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

QImage picturesStacked(const QImage& top, const QImage& bottom) {
    // Example: a 300×100 image above a 200×50 image gives 300×150, with white to the right of the
    // narrower one.
    QImage both(std::max(top.width(), bottom.width()), top.height() + bottom.height(),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), bottom);
    return both;
}

bool savePicture(const QImage& picture, const QString& path, QString* error) {
    // Any name not ending in ".png", in any letter case, is written as BMP, including ".jpg".
    const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!picture.save(&bytes, png ? "PNG" : "BMP")) {
        if (error)
            *error = QStringLiteral("无法生成图片：%1").arg(path);
        return false;
    }
    return text::writeFileAtomically(path, bytes.data(), error);
}

} // namespace pentad::gui
