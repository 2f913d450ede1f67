/*
 * Builds print previews of tables and pictures through one routine. That routine sets up a
 * high-resolution printer on the report page in the requested orientation and names the document.
 * When the printer writes PDF, it points the printer at a file in the last PDF folder, or else in
 * the documents folder. The preview dialog calls the painting callback whenever it needs pages.
 * After the dialog closes, the folder of any output file is remembered for later previews in the
 * same run. printFileName builds the default name from a panel, a view and a day.
 */
#include "gui/widgets/table_print.h"

#include "print/picture_printout.h"
#include "print/report_page.h"
#include "print/table_printout.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>

namespace pentad::gui {

namespace {

// The folder of the last PDF file written from a preview.
QString& lastPdfFolder() {
    // A function-local static: it lasts for the process but is never written to settings.
    static QString folder;
    return folder;
}

void preview(QWidget* parent, const QString& title, const QString& fileName,
             QPageLayout::Orientation orientation, const std::function<void(QPrinter&)>& paint) {
    // An empty fileName falls back to the title plus today's date. Example: title "和值走势" gives
    // "和值走势_yyyyMMdd.pdf" with today's digits in place of the pattern.
    const QString name =
        fileName.isEmpty() ? printFileName(title, QString(), QDate::currentDate()) : fileName;
    QPrinter printer(QPrinter::HighResolution);
    // completeBaseName drops only the last suffix, so "a.b.pdf" names the document "a.b".
    printer.setDocName(QFileInfo(name).completeBaseName());
    print::setUpReportPage(printer, orientation);
    if (printer.outputFormat() == QPrinter::PdfFormat) { // no printer: the preview writes PDF
        const QString folder =
            !lastPdfFolder().isEmpty()
                ? lastPdfFolder()
                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(folder); // a new user may have no documents folder yet
        printer.setOutputFileName(QDir(folder).filePath(name));
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The callback captures paint by reference; it is only called while exec runs inside this
    // function.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { paint(*target); });
    dialog.exec();
    // Read after exec, so a folder the user picked in the preview's own save step becomes the next
    // default.
    if (!printer.outputFileName().isEmpty())
        lastPdfFolder() = QFileInfo(printer.outputFileName()).absolutePath();
}

} // namespace

QString printFileName(const QString& panel, const QString& view, const QDate& day) {
    QStringList parts;
    // Each part is trimmed and loses all whitespace, and each run of characters Windows forbids in
    // file names becomes one "_". Empty parts are dropped, so an empty view adds no extra "_".
    // Example: " 走势 分析 " and "" give "走势分析_<day>.pdf". An invalid day formats as empty and is
    // dropped too.
    for (const QString& part : {panel, view, day.toString(QStringLiteral("yyyyMMdd"))}) {
        QString clean = part.trimmed();
        clean.remove(QRegularExpression(QStringLiteral("\\s")));
        clean.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]+")), QStringLiteral("_"));
        if (!clean.isEmpty())
            parts << clean;
    }
    return parts.join(QLatin1Char('_')) + QStringLiteral(".pdf");
}

void previewTable(QWidget* parent, const analysis::Table& table, const QString& title,
                  const QString& fileName, const print::PageFoot& foot) {
    // The page orientation is chosen from the table itself by print::orientationFor.
    preview(parent, title, fileName, print::orientationFor(table),
            [&](QPrinter& printer) { print::paintTable(printer, table, title, foot); });
}

void previewPicture(QWidget* parent, const QImage& picture, const QString& title,
                    const QString& fileName) {
    // Pictures always go on a landscape page.
    preview(parent, title, fileName, QPageLayout::Landscape,
            [&](QPrinter& printer) { print::paintPicture(printer, picture); });
}

} // namespace pentad::gui
