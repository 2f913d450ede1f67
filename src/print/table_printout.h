#pragma once

#include "core/analysis/table.h"
#include "print/report_page.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace pentad::print {

// A report table on the pages of a printer or PDF file: the title on the first page, the
// heading row at the top of every page, the visible columns with grid lines, the record count
// and the closing label after the last row, and `foot` at the foot of every page. A table
// wider than the page is scaled down to fit; its page layout is the device's.
void paintTable(QPagedPaintDevice& device, const analysis::Table& table, const QString& title,
                const PageFoot& foot = kReportFoot);

// Landscape for a table wider than a portrait page, so that it needs less scaling.
QPageLayout::Orientation orientationFor(const analysis::Table& table);

} // namespace pentad::print
