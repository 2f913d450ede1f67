/*
 * Prints the panel in front. A notice for an empty panel wins over printing, and no target means
 * nothing is done. A table goes to the table preview. A chart is captured as a picture, with the
 * legend picture stacked beneath it when one is given.
 */
#include "gui/panels/panel_print.h"

#include "gui/widgets/prompt.h"
#include "gui/widgets/table_print.h"
#include "gui/widgets/widget_picture.h"

#include <QDate>

namespace pentad::gui {

void printPanel(QWidget* parent, const Panel& panel, PrintScope scope, const QString& panelName) {
    if (const auto notice = panel.emptyNotice()) {
        Prompt::info(parent, *notice);
        return;
    }
    const auto target = panel.printTarget(scope);
    if (!target)
        return;
    // The date is read once so that the file name offered for a table or chart carries today's
    // date.
    const QDate today = QDate::currentDate();
    if (const auto* table = std::get_if<TablePrint>(&*target)) {
        previewTable(parent, table->table, table->title,
                     printFileName(panelName, table->title, today));
    } else if (const auto* chart = std::get_if<ChartPrint>(&*target)) {
        QImage picture = widgetPicture(chart->chart);
        if (chart->legend)
            picture = picturesStacked(picture, widgetPicture(*chart->legend));
        previewPicture(parent, picture, QStringLiteral("打印预览"),
                       printFileName(panelName, chart->title, today));
    }
}

} // namespace pentad::gui
