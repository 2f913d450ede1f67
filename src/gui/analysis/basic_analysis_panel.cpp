/*
 * Builds the basic-analysis panel: the grid tsGD on the left and, on the right, the Basic range
 * bar with a step spin box, five position boxes with a refresh button, and the view radios on a
 * tab widget. buildView collects the view code, the step and the ticked positions into
 * BasicOptions and asks the core for the report over the chosen range. Only if the report comes
 * back does it record the view code, enable or disable the position controls from the view's
 * position rule, check the radio and show the table. Refresh requests GridData, which is this
 * panel's own code.
 */
#include "gui/analysis/basic_analysis_panel.h"

#include "core/analysis/basic_report.h"
#include "core/analysis/report_catalogue.h"
#include "core/analysis/table_file.h"
#include "gui/analysis/grid_print.h"
#include "gui/analysis/report_grid.h"
#include "gui/analysis/view_radio_pages.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_model.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

BasicAnalysisPanel::BasicAnalysisPanel(PanelContext& context, QWidget* parent)
    : ReportPanel(context, parent), model_(new TableModel(this)) {
    tsGD_ = makeReportGrid(this, QStringLiteral("tsGD"), model_, 18);
    tsGD_->horizontalHeader()->setMinimumHeight(26);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tsGD_, 1);
    layout->addWidget(makeSettingsColumn());

    // The panel opens on the first code the radio pages list, so codes() must not be empty here.
    radios_->check(radios_->codes().front());
}

QWidget* BasicAnalysisPanel::makeSettingsColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(170);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* periods = new QGroupBox(QStringLiteral(" 期号设置 "), column);
    auto* periodsLayout = new QVBoxLayout(periods);
    periodsLayout->addWidget(
        context().selectors().makeBar(store::RangePair::Basic, periods, Qt::Vertical));
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(new QLabel(QStringLiteral("分析间隔："), periods));
    txtGDNext_ = new QSpinBox(periods);
    txtGDNext_->setObjectName(QStringLiteral("txtGDNext"));
    // Narrowing the range to 1..20 also clamps the spin box's value, so the step starts at 1.
    txtGDNext_->setRange(1, 20);
    stepRow->addWidget(txtGDNext_);
    periodsLayout->addLayout(stepRow);
    layout->addWidget(periods);

    auto* positions = new QGroupBox(QStringLiteral(" 分析位置选择设定 "), column);
    auto* grid = new QGridLayout(positions);
    grid->addWidget(new QLabel(QStringLiteral("分析范围："), positions), 0, 0, 1, 3);
    const QString names[] = {QStringLiteral("万位"), QStringLiteral("千位"), QStringLiteral("百位"),
                             QStringLiteral("十位"), QStringLiteral("个位")};
    // Positions fill a three-column grid from row 1. For example, i = 4 gives row 1 + 4 / 3 = 2
    // and column 4 % 3 = 1. Row 1 therefore holds the first three places and row 2 the last two,
    // which leaves row 2, column 2 free for the refresh button.
    for (int i = 0; i < 5; ++i) {
        positions_[i] = new QCheckBox(names[i], positions);
        positions_[i]->setObjectName(QStringLiteral("chkGDNo%1").arg(i + 1));
        // Every position starts ticked.
        positions_[i]->setChecked(true);
        grid->addWidget(positions_[i], 1 + i / 3, i % 3);
    }
    cmdGDRefresh_ = new QPushButton(QStringLiteral("刷新"), positions);
    cmdGDRefresh_->setObjectName(QStringLiteral("cmdGDRefresh"));
    // Refresh does not build anything itself; it asks the context for the GridData panel, which is
    // this panel.
    connect(cmdGDRefresh_, &QPushButton::clicked, this,
            [this] { context().requestPanel(app::PanelCode::GridData); });
    grid->addWidget(cmdGDRefresh_, 2, 2);
    layout->addWidget(positions);

    pageGD_ = new QTabWidget(column);
    pageGD_->setObjectName(QStringLiteral("pageGD"));
    radios_ = new ViewRadioPages(code(), QStringLiteral("pnGDRDO"), pageGD_,
                                 [this](int view) { buildView(view); });
    layout->addWidget(pageGD_, 1);
    return column;
}

void BasicAnalysisPanel::buildView(int code) {
    analysis::BasicOptions options;
    options.code = code;
    // Step and positions are read at build time, so changing them only matters on the next build.
    options.step = txtGDNext_->value();
    for (int i = 0; i < 5; ++i)
        options.ticked[static_cast<std::size_t>(i)] = positions_[i]->isChecked();
    const auto range = chosenRange(store::RangePair::Basic);
    QString message;
    auto table = analysis::buildBasicReport(context().store(), range.value_or(store::PeriodRange{}),
                                            options, &message);
    // On failure nothing else changes: the recorded view code, the checked radio, the enabled
    // state of the position controls and the grid all stay as they were.
    if (!table) {
        Prompt::info(this, message);
        return;
    }
    // reportView is dereferenced without a check, so every code that buildBasicReport accepts must
    // also be in the catalogue.
    const analysis::ReportView& view = *analysis::reportView(code);
    context().setCurrentViewCode(code);
    EnableGDPositions(view);
    radios_->check(code);
    model_->setTable(std::move(*table));
    applyColumns(tsGD_, model_->table());
    tsGD_->scrollToBottom();
}

void BasicAnalysisPanel::EnableGDPositions(const analysis::ReportView& view) {
    // The position boxes and refresh button are usable only for views whose rule is
    // PositionRule::Ticked; every other rule disables all six.
    const bool enabled = view.positions == analysis::PositionRule::Ticked;
    for (QCheckBox* box : positions_)
        box->setEnabled(enabled);
    cmdGDRefresh_->setEnabled(enabled);
}

std::optional<TableToSave> BasicAnalysisPanel::tableToSave() const {
    return TableToSave{model_->table(), QStringLiteral("保存基本分析表格")};
}

std::optional<PrintTarget> BasicAnalysisPanel::printTarget(PrintScope scope) const {
    return viewPrint(*this, *tsGD_, model_->table(), scope);
}

} // namespace pentad::gui
