#include "gui/widgets/table_print.h"

#include "print/picture_printout.h"
#include "print/report_page.h"
#include "print/table_printout.h"

#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <functional>

namespace pentad::gui {

namespace {

void preview(QWidget* parent, const QString& title, QPageLayout::Orientation orientation,
             const std::function<void(QPrinter&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    print::setUpReportPage(printer, orientation);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { paint(*target); });
    dialog.exec();
}

} // namespace

void previewTable(QWidget* parent, const analysis::Table& table, const QString& title,
                  const print::PageFoot& foot) {
    preview(parent, title, print::orientationFor(table),
            [&](QPrinter& printer) { print::paintTable(printer, table, title, foot); });
}

void previewPicture(QWidget* parent, const QImage& picture, const QString& title) {
    preview(parent, title, QPageLayout::Landscape,
            [&](QPrinter& printer) { print::paintPicture(printer, picture); });
}

} // namespace pentad::gui
