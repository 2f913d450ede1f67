/*
 * Lays out a report table and paints it across the pages of a printer or PDF device. Column widths
 * are first measured in 96 dpi layout pixels from each visible column's own width and its widest
 * text. TablePainter then scales the painter so that one layout pixel matches the device's
 * resolution, and shrinks it further when the table is wider than the page. Rows are painted top
 * to bottom with a y cursor, and a new page with a foot and a repeated heading row starts whenever
 * the next row would reach the foot area. orientationFor uses the same measurement to choose
 * landscape.
 */
#include "print/table_printout.h"

#include "core/app/product.h"
#include "print/report_page.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace pentad::print {

namespace {

// The layout is measured in pixels of a 96 dpi screen, as the grids are.
constexpr qreal kScreenDpi = 96.0;
constexpr int kTextPixels = 12;
constexpr qreal kTitleHeight = 34;
constexpr qreal kHeadingHeight = 26;
constexpr qreal kRowHeight = 18;
constexpr qreal kFootHeight = 22;
constexpr qreal kCellPadding = 8;

QColor colourOf(analysis::Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The visible columns and the width each needs: its own, or what its texts need.
struct ColumnLayout {
    std::vector<int> columns;
    std::vector<qreal> widths;
    qreal total = 0;
};

ColumnLayout layoutColumns(const analysis::Table& table) {
    const QFontMetricsF text(reportFont(kTextPixels));
    const QFontMetricsF heading(reportFont(kTextPixels, true));
    ColumnLayout layout;
    for (int c = 0; c < table.columnCount(); ++c) {
        const analysis::Column& column = table.column(c);
        if (!column.visible)
            continue;
        // The heading is measured in the bold font it is drawn with. For example, column width 40,
        // heading 52 and longest cell 60 give 60, plus 8 padding, so 68.
        qreal width = std::max<qreal>(column.width, heading.horizontalAdvance(column.heading));
        for (int row = 0; row < table.rowCount(); ++row)
            width = std::max(width, text.horizontalAdvance(table.cell(row, c).text));
        layout.columns.push_back(c);
        layout.widths.push_back(width + kCellPadding);
    }
    layout.total = std::accumulate(layout.widths.begin(), layout.widths.end(), qreal{0});
    return layout;
}

class TablePainter {
  public:
    TablePainter(QPagedPaintDevice& device, const analysis::Table& table, const PageFoot& foot)
        : device_(device), table_(table), foot_(foot), layout_(layoutColumns(table)),
          painter_(&device) {
        const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
        // Device dots per layout pixel: 300 dpi gives 3.125.
        const qreal perPixel = device.logicalDpiX() / kScreenDpi;
        // On A4 portrait at 300 dpi, the 196 mm printable width is about 2315 dots, or 740.8
        // layout pixels. A table of 1000 gives a fit of about 0.74, so the scale is about 2.31. A
        // table of 600 has a fit above 1, so it keeps 3.125. With no visible columns the total is
        // 0 and the fit is 1, which avoids dividing by zero.
        const qreal fit = layout_.total > 0 ? page.width() / perPixel / layout_.total : 1.0;
        const qreal scale = perPixel * std::min<qreal>(1.0, fit);
        painter_.scale(scale, scale);
        // From here on, width_, height_ and y_ are in layout pixels.
        width_ = page.width() / scale;
        height_ = page.height() / scale;
        // A narrower table is centred: 740.8 wide with a total of 600 puts its left edge at 70.4.
        // After fitting, the total never exceeds width_.
        left_ = std::max<qreal>(0, (width_ - layout_.total) / 2);
    }

    void paint(const QString& title) {
        painter_.setFont(reportFont(18, true));
        painter_.drawText(QRectF(0, 0, width_, kTitleHeight), Qt::AlignCenter, title);
        y_ = kTitleHeight;
        // Only the first page has the title; the heading row follows right below it.
        paintRow(-1);
        for (int row = 0; row < table_.rowCount(); ++row) {
            if (y_ + kRowHeight > bodyBottom())
                nextPage();
            paintRow(row);
        }
        // The closing line sits 4 pixels below the last row. Two row heights are kept free for it,
        // or it moves to a fresh page of its own.
        if (y_ + 2 * kRowHeight > bodyBottom())
            nextPage();
        paintEnd();
        // The last page's foot; earlier pages get theirs in nextPage.
        paintPageFoot(painter_, foot_, width_, bodyBottom(), page_);
    }

  private:
    qreal bodyBottom() const { return height_ - kFootHeight; }

    // The order matters: the finished page gets its foot under the old number before the device
    // advances. The new page then starts at the top with the heading row and no title.
    void nextPage() {
        paintPageFoot(painter_, foot_, width_, bodyBottom(), page_);
        device_.newPage();
        ++page_;
        y_ = 0;
        paintRow(-1);
    }

    // Row -1 is the heading row.
    void paintRow(int row) {
        const qreal height = row < 0 ? kHeadingHeight : kRowHeight;
        painter_.setFont(reportFont(kTextPixels, row < 0));
        qreal x = left_;
        for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
            const int c = layout_.columns[i];
            const QRectF box(x, y_, layout_.widths[i], height);
            paintCell(box, row, c);
            x += layout_.widths[i];
        }
        y_ += height;
    }

    void paintCell(const QRectF& box, int row, int c) {
        const analysis::Column& column = table_.column(c);
        const analysis::Cell* cell = row < 0 ? nullptr : &table_.cell(row, c);
        // Precedence: heading cells are always light grey. Data cells take their own background,
        // otherwise the column's. With neither, the cell is not filled.
        std::optional<analysis::Rgb> background =
            row < 0 ? std::optional<analysis::Rgb>(0xE8E8E8) : column.background;
        if (cell && cell->background)
            background = cell->background;
        if (background)
            painter_.fillRect(box, colourOf(*background));
        // A pen of width 0 is a cosmetic one-pixel line, so grid lines stay thin at any scale.
        painter_.setPen(QPen(Qt::black, 0));
        painter_.drawRect(box);
        // Bold is switched per cell only when it differs from the current font, and the switch
        // carries over to the following cells of the row.
        if (cell && cell->bold != painter_.font().bold())
            painter_.setFont(reportFont(kTextPixels, cell->bold));
        painter_.setPen(cell && cell->foreground ? colourOf(*cell->foreground) : QColor(Qt::black));
        painter_.drawText(box, Qt::AlignCenter, cell ? cell->text : column.heading);
    }

    void paintEnd() {
        painter_.setFont(reportFont(kTextPixels));
        painter_.setPen(Qt::black);
        // The record count is drawn on the left and the program's title centred on the same line,
        // across the table's width.
        const QRectF line(left_, y_ + 4, layout_.total, kRowHeight);
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("%1条记录").arg(table_.rowCount()));
        painter_.drawText(line, Qt::AlignCenter, QStringLiteral("** %1 **").arg(product::kTitle));
    }

    QPagedPaintDevice& device_;
    const analysis::Table& table_;
    const PageFoot& foot_;
    ColumnLayout layout_;
    QPainter painter_;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal left_ = 0;
    qreal y_ = 0;
    int page_ = 1;
};

} // namespace

void paintTable(QPagedPaintDevice& device, const analysis::Table& table, const QString& title,
                const PageFoot& foot) {
    // The temporary painter is destroyed at the end of this statement, which ends its painting on
    // the device.
    TablePainter(device, table, foot).paint(title);
}

QPageLayout::Orientation orientationFor(const analysis::Table& table) {
    const QPageLayout portrait(QPageSize(QPageSize::A4), QPageLayout::Portrait, kReportMargins,
                               QPageLayout::Millimeter);
    // The portrait width is measured in the same 96 dpi units as the layout: about 740.8 pixels,
    // so a table of 800 gets landscape.
    const qreal width = portrait.paintRectPixels(static_cast<int>(kScreenDpi)).width();
    return layoutColumns(table).total > width ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace pentad::print
