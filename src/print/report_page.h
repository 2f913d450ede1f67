#pragma once

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>

class QPagedPaintDevice;

// The page every printout of the program uses: A4 with margins of 7 mm left, right and top
// and 15 mm at the foot, and a font that carries the Chinese texts.
namespace pentad::print {

// Left, top, right, bottom in millimetres.
inline const QMarginsF kReportMargins{7, 7, 7, 15};

void setUpReportPage(QPagedPaintDevice& device, QPageLayout::Orientation orientation);

// The report font at a size in pixels of the layout.
QFont reportFont(int pixelSize, bool bold = false);

// "打印时间:" with the day and time left and "页码:" with the page number right, below the
// printable area of the page (logical pixels of `layoutWidth`, at `y`).
void paintPageFoot(class QPainter& painter, qreal layoutWidth, qreal y, int page);

} // namespace pentad::print
