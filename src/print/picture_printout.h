#pragma once

#include <QImage>

class QPagedPaintDevice;

namespace pentad::print {

// A chart's picture on one page of the device, as large as fits and centred (the chart print
// sets the page to landscape first).
void paintPicture(QPagedPaintDevice& device, const QImage& picture);

} // namespace pentad::print
