/*
 * Provides the pieces shared by the printouts: it puts an A4 page with the report margins on a
 * device, builds the report font, and draws the line at a page's foot. The foot shows a label with
 * the current date or time on the left and a label with the page number on the right.
 */
#include "print/report_page.h"

#include <QDateTime>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace pentad::print {

void setUpReportPage(QPagedPaintDevice& device, QPageLayout::Orientation orientation) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, kReportMargins,
                                     QPageLayout::Millimeter));
}

QFont reportFont(int pixelSize, bool bold) {
    QFont font;
    // The families are tried in order and the first one installed is used, so the Chinese texts
    // print on Linux and Windows alike.
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("SimSun")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void paintPageFoot(QPainter& painter, const PageFoot& foot, qreal layoutWidth, qreal y, int page) {
    // save and restore leave the caller's font and pen as they were, so table painting goes on
    // unchanged after the foot.
    painter.save();
    painter.setFont(reportFont(11));
    painter.setPen(Qt::black);
    // Both labels share one 20-pixel line, one aligned left and one aligned right. The date is
    // read when each page's foot is painted.
    const QRectF line(0, y, layoutWidth, 20);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(foot.dateLabel) +
                         QDateTime::currentDateTime().toString(QString::fromUtf8(foot.dateFormat)));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromUtf8(foot.pageLabel) + QString::number(page));
    painter.restore();
}

} // namespace pentad::print
