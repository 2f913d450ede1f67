/*
 * Builds the advanced-analysis panel. It has a report grid fed by a TableModel, and a fixed-width
 * settings column holding the Advanced period selector bar and a single page of view radios.
 * Picking a radio calls buildView. That records the view code in the context, asks the core for
 * the report over the chosen range, and on success swaps the model's table, reapplies the column
 * settings and scrolls to the newest rows. Saving and printing both read whatever table the model
 * currently holds.
 */
#include "gui/analysis/advanced_panel.h"

#include "core/analysis/advanced_report.h"
#include "gui/analysis/grid_print.h"
#include "gui/analysis/report_grid.h"
#include "gui/analysis/view_radio_pages.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_model.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

AdvancedPanel::AdvancedPanel(PanelContext& context, QWidget* parent)
    : ReportPanel(context, parent), model_(new TableModel(this)) {
    tsADGD_ = makeReportGrid(this, QStringLiteral("tsADGD"), model_, 15);
    tsADGD_->horizontalHeader()->setMinimumHeight(26);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tsADGD_, 1);
    layout->addWidget(makeSettingsColumn());
    // radios_ is created inside makeSettingsColumn on the line above, so this check must stay
    // after it; view 111 is the one selected when the panel opens.
    radios_->check(111);
}

QWidget* AdvancedPanel::makeSettingsColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(152);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* periods = new QGroupBox(QStringLiteral(" 期号设置 "), column);
    auto* periodsLayout = new QVBoxLayout(periods);
    periodsLayout->addWidget(
        context().selectors().makeBar(store::RangePair::Advanced, periods, Qt::Vertical));
    layout->addWidget(periods);

    auto* kinds = new QGroupBox(QStringLiteral(" 分析类型 "), column);
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->setContentsMargins(2, 2, 2, 2);
    // All fourteen radios sit on one page: no tab to choose.
    auto* page = new QTabWidget(kinds);
    page->setDocumentMode(true);
    page->tabBar()->hide();
    radios_ = new ViewRadioPages(code(), QStringLiteral("pnADRDO"), page,
                                 [this](int view) { buildView(view); });
    kindsLayout->addWidget(page);
    layout->addWidget(kinds, 1);
    return column;
}

void AdvancedPanel::buildView(int code) {
    // The code is recorded and the radio checked before the report is built, so both follow the
    // request even when the core refuses the report.
    context().setCurrentViewCode(code);
    radios_->check(code);
    // Without a range the grid shows the view's headings over no rows.
    const auto range = chosenRange(store::RangePair::Advanced);
    QString message;
    auto table = analysis::buildAdvancedReport(
        context().store(), range.value_or(store::PeriodRange{}), code, &message);
    // On failure the core's message is shown and the grid keeps the table it had before.
    if (!table) {
        Prompt::info(this, message);
        return;
    }
    // The table is moved into the model, so the columns are applied from model_->table() and not
    // from the moved-from local.
    model_->setTable(std::move(*table));
    applyColumns(tsADGD_, model_->table());
    // The newest draws in front, as in the basic grid.
    tsADGD_->scrollToBottom();
}

std::optional<TableToSave> AdvancedPanel::tableToSave() const {
    return TableToSave{model_->table(), QStringLiteral("保存高级分析表格")};
}

std::optional<PrintTarget> AdvancedPanel::printTarget(PrintScope scope) const {
    return viewPrint(*this, *tsADGD_, model_->table(), scope);
}

} // namespace pentad::gui
