/*
 * Saves the panel in front. The panel's empty notice is checked first, then a table is offered
 * before a chart, so a panel that gives both saves only its table. Each path asks for a file name,
 * adds the default extension and confirms before replacing a file.
 */
#include "gui/panels/panel_save.h"

#include "core/analysis/table_file.h"
#include "gui/panels/panel.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/widget_picture.h"

namespace pentad::gui {

namespace {

// The chosen file name with the default extension, or nothing when the user cancels or
// does not want to replace an existing file.
QString chosenFile(QWidget* parent, const QString& title, const QString& filter,
                   const QString& extension) {
    const QString path = Prompt::saveFileName(parent, title, filter);
    if (path.isEmpty())
        return {};
    const QString file = Prompt::withExtension(path, extension);
    // An empty QString stands for every way the user can decline, whether cancelling or refusing
    // to replace a file.
    return Prompt::confirmReplace(parent, file) ? file : QString();
}

} // namespace

void saveTable(QWidget* parent, const analysis::Table& table, const QString& title) {
    QString error;
    const QString file =
        chosenFile(parent, title, QStringLiteral("表格文件 (*.csv)"), QStringLiteral("csv"));
    // Nothing is written when no file was chosen, and a failed write is reported with the error
    // that saveTableFile gives.
    if (!file.isEmpty() && !analysis::saveTableFile(table, file, &error))
        Prompt::info(parent, error);
}

void savePanel(QWidget* parent, const Panel& panel) {
    if (const auto notice = panel.emptyNotice()) {
        Prompt::info(parent, *notice);
        return;
    }
    if (const auto table = panel.tableToSave()) {
        saveTable(parent, table->table, table->dialogTitle);
    } else if (const auto chart = panel.chartToSave()) {
        QString error;
        const QString file =
            chosenFile(parent, chart->dialogTitle,
                       QStringLiteral("位图文件 (*.bmp);;PNG 图片 (*.png)"), QStringLiteral("bmp"));
        // The chart widget is captured as a picture at the moment of saving.
        if (!file.isEmpty() && !savePicture(widgetPicture(chart->chart), file, &error))
            Prompt::info(parent, error);
    }
}

} // namespace pentad::gui
