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

// The labels at the foot of a page: the print date (or time) left, the page number right.
struct PageFoot {
    const char* dateLabel;
    const char* dateFormat;
    const char* pageLabel;
};

// The report tables' foot: "打印时间:" with the day and time, "页码:" with the page.
inline constexpr PageFoot kReportFoot{"打印时间:", "yyyy-MM-dd hh:mm", "页码:"};

// The calculator's plan: "打印日期:" with the day, "Page:" with the page.
inline constexpr PageFoot kPlanFoot{"打印日期:", "yyyy-MM-dd", "Page:"};

// The foot below the printable area of the page (logical pixels of `layoutWidth`, at `y`).
void paintPageFoot(class QPainter& painter, const PageFoot& foot, qreal layoutWidth, qreal y,
                   int page);

} // namespace pentad::print
