#include "gui/panels/panel_print.h"

#include "gui/widgets/prompt.h"
#include "gui/widgets/table_print.h"
#include "gui/widgets/widget_picture.h"

namespace pentad::gui {

void printPanel(QWidget* parent, const Panel& panel, PrintScope scope) {
    if (const auto notice = panel.emptyNotice()) {
        Prompt::info(parent, *notice);
        return;
    }
    const auto target = panel.printTarget(scope);
    if (!target)
        return;
    if (const auto* table = std::get_if<TablePrint>(&*target))
        previewTable(parent, table->table, table->title);
    else if (const auto* chart = std::get_if<ChartPrint>(&*target))
        previewPicture(parent, widgetPicture(chart->chart), QStringLiteral("打印预览"));
}

} // namespace pentad::gui
