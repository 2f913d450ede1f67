#pragma once

#include "core/analysis/table.h"
#include "print/report_page.h"

#include <QString>
class QDate;
class QImage;
class QWidget;

namespace pentad::gui {

// The print preview of a table on A4 (the report layout of print/table_printout.h, with
// `foot` at the foot of its pages), from which the user prints or, without a printer, writes a
// PDF file. That file is offered as `fileName` (the title and the day when none is given) in
// the folder of the last one, at first in the documents folder.
void previewTable(QWidget* parent, const pentad::analysis::Table& table, const QString& title,
                  const QString& fileName = QString(),
                  const pentad::print::PageFoot& foot = pentad::print::kReportFoot);

// The print preview of a chart's picture on a landscape A4 page.
void previewPicture(QWidget* parent, const QImage& picture, const QString& title,
                    const QString& fileName = QString());

// "走势分析_和值走势_20261213.pdf": the panel, the view and the day, without the characters a
// file name cannot hold.
QString printFileName(const QString& panel, const QString& view, const QDate& day);

} // namespace pentad::gui
