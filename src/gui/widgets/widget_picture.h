#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace pentad::gui {

// The widget as drawn on screen, at its size there, on white.
QImage widgetPicture(const QWidget& widget);

// The two pictures one above the other, on white, left-aligned.
QImage picturesStacked(const QImage& top, const QImage& bottom);

// Writes a picture atomically: PNG when the name ends in ".png", otherwise a Windows bitmap.
// False with the reason in `error` when it fails.
bool savePicture(const QImage& picture, const QString& path, QString* error);

} // namespace pentad::gui
