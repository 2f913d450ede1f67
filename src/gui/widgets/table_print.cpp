#include "gui/widgets/table_print.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace pentad::gui {

namespace {

QString tableHtml(const analysis::Table& table, const QString& title) {
    QString html = QStringLiteral("<h3>%1</h3><p>打印日期:%2</p>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(title.toHtmlEscaped(),
                            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.column(c).visible)
            html += QStringLiteral("<th>%1</th>").arg(table.column(c).heading.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < table.rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.column(c).visible)
                html += QStringLiteral("<td align=\"right\">%1</td>")
                            .arg(table.cell(row, c).text.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void printTable(QPrinter* printer, const analysis::Table& table, const QString& title) {
    QPainter painter(printer);
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    const qreal foot = painter.fontMetrics().height() * 2.0;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(printer);
    document.setHtml(tableHtml(table, title));
    document.setPageSize(QSizeF(page.width(), page.height() - foot));
    const qreal body = document.pageSize().height();
    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0)
            printer->newPage();
        painter.save();
        painter.translate(0, -p * body);
        document.drawContents(&painter, QRectF(0, p * body, page.width(), body));
        painter.restore();
        painter.drawText(QRectF(0, body, page.width(), foot), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Page:%1").arg(p + 1));
    }
}

void previewTable(QWidget* parent, const analysis::Table& table, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { printTable(target, table, title); });
    preview.exec();
}

} // namespace pentad::gui
