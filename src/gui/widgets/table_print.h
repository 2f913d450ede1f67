#pragma once

#include "core/analysis/table.h"
#include "print/report_page.h"

#include <QString>

class QImage;
class QWidget;

namespace pentad::gui {

// The print preview of a table on A4 (the report layout of print/table_printout.h, with
// `foot` at the foot of its pages), from which the user prints or, without a printer, writes a
// PDF file.
void previewTable(QWidget* parent, const pentad::analysis::Table& table, const QString& title,
                  const pentad::print::PageFoot& foot = pentad::print::kReportFoot);

// The print preview of a chart's picture on a landscape A4 page.
void previewPicture(QWidget* parent, const QImage& picture, const QString& title);

} // namespace pentad::gui
