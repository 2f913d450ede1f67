/*
 * Renders a report table into a PDF held in memory, then passes the bytes to an atomic file write.
 * The file at the path is written only after the whole document exists. The page orientation is
 * chosen from the table's width.
 */
#include "print/pdf_file.h"

#include "core/app/product.h"
#include "core/text/line_file.h"
#include "print/report_page.h"
#include "print/table_printout.h"

#include <QBuffer>
#include <QPdfWriter>

namespace pentad::print {

bool saveTablePdf(const analysis::Table& table, const QString& title, const QString& path,
                  QString* error) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it and its painting are finished before the
        // buffer's bytes are taken.
        QPdfWriter pdf(&bytes);
        // At 300 dpi, the table painter scales its 96 dpi layout by 3.125.
        pdf.setResolution(300);
        pdf.setTitle(title);
        pdf.setCreator(product::kTitle);
        setUpReportPage(pdf, orientationFor(table));
        paintTable(pdf, table, title);
    }
    return text::writeFileAtomically(path, bytes.data(), error);
}

} // namespace pentad::print
