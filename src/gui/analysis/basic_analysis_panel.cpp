#include "gui/analysis/basic_analysis_panel.h"

#include "core/analysis/basic_report.h"
#include "core/analysis/report_catalogue.h"
#include "core/analysis/table_file.h"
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
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

BasicAnalysisPanel::BasicAnalysisPanel(PanelContext& context, QWidget* parent)
    : Panel(context, parent), model_(new TableModel(this)) {
    tsGD_ = new QTableView(this);
    tsGD_->setObjectName(QStringLiteral("tsGD"));
    tsGD_->setModel(model_);
    tsGD_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tsGD_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tsGD_->verticalHeader()->setDefaultSectionSize(18);
    tsGD_->verticalHeader()->hide();
    tsGD_->horizontalHeader()->setMinimumHeight(26);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tsGD_, 1);
    layout->addWidget(makeSettingsColumn());

    radios_.front().radio->setChecked(true);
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
    txtGDNext_->setRange(1, 20);
    stepRow->addWidget(txtGDNext_);
    periodsLayout->addLayout(stepRow);
    layout->addWidget(periods);

    auto* positions = new QGroupBox(QStringLiteral(" 分析位置选择设定 "), column);
    auto* grid = new QGridLayout(positions);
    grid->addWidget(new QLabel(QStringLiteral("分析范围："), positions), 0, 0, 1, 3);
    const QString names[] = {QStringLiteral("万位"), QStringLiteral("千位"), QStringLiteral("百位"),
                             QStringLiteral("十位"), QStringLiteral("个位")};
    for (int i = 0; i < 5; ++i) {
        positions_[i] = new QCheckBox(names[i], positions);
        positions_[i]->setObjectName(QStringLiteral("chkGDNo%1").arg(i + 1));
        positions_[i]->setChecked(true);
        grid->addWidget(positions_[i], 1 + i / 3, i % 3);
    }
    cmdGDRefresh_ = new QPushButton(QStringLiteral("刷新"), positions);
    cmdGDRefresh_->setObjectName(QStringLiteral("cmdGDRefresh"));
    connect(cmdGDRefresh_, &QPushButton::clicked, this,
            [this] { context().requestPanel(app::PanelCode::GridData); });
    grid->addWidget(cmdGDRefresh_, 2, 2);
    layout->addWidget(positions);

    pageGD_ = new QTabWidget(column);
    pageGD_->setObjectName(QStringLiteral("pageGD"));
    // The seventeen reports of page 1 do not fit a small window: the pages scroll.
    const auto scrolling = [](QWidget* page) {
        auto* area = new QScrollArea;
        area->setWidget(page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return area;
    };
    int pages = 0;
    for (const analysis::ReportView* view : analysis::reportViewsOf(code()))
        pages = std::max(pages, view->page);
    for (int page = 1; page <= pages; ++page)
        pageGD_->addTab(scrolling(makeReportPage(page)), QString::number(page));
    layout->addWidget(pageGD_, 1);
    return column;
}

QWidget* BasicAnalysisPanel::makeReportPage(int page) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnGDRDO%1").arg(page));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(2);
    for (const analysis::ReportView* view : analysis::reportViewsOf(code())) {
        if (view->page != page)
            continue;
        auto* radio = new QRadioButton(view->caption, panel);
        radio->setObjectName(view->radio);
        connect(radio, &QRadioButton::clicked, this,
                [this, code = view->code] { buildView(code); });
        radios_.push_back({radio, view});
        layout->addWidget(radio);
    }
    layout->addStretch(1);
    return panel;
}

void BasicAnalysisPanel::buildView(int code) {
    analysis::BasicOptions options;
    options.code = code;
    options.step = txtGDNext_->value();
    for (int i = 0; i < 5; ++i)
        options.ticked[static_cast<std::size_t>(i)] = positions_[i]->isChecked();
    QString hint;
    const auto range = context().selectors().range(store::RangePair::Basic, &hint);
    if (!range && !context().store().isEmpty())
        Prompt::info(this, hint);
    QString message;
    auto table = analysis::buildBasicReport(context().store(), range.value_or(store::PeriodRange{}),
                                            options, &message);
    if (!table) {
        Prompt::info(this, message);
        return;
    }
    const analysis::ReportView& view = *analysis::reportView(code);
    context().setCurrentViewCode(code);
    EnableGDPositions(view);
    UncheckOtherGDPages(view.page);
    for (const ReportRadio& r : radios_)
        if (r.view == &view && !r.radio->isChecked())
            r.radio->setChecked(true);
    model_->setTable(std::move(*table));
    applyColumns(tsGD_, model_->table());
    tsGD_->scrollToBottom();
}

void BasicAnalysisPanel::EnableGDPositions(const analysis::ReportView& view) {
    const bool enabled = view.positions == analysis::PositionRule::Ticked;
    for (QCheckBox* box : positions_)
        box->setEnabled(enabled);
    cmdGDRefresh_->setEnabled(enabled);
}

void BasicAnalysisPanel::UncheckOtherGDPages(int page) {
    for (const ReportRadio& r : radios_) {
        if (r.view->page == page || !r.radio->isChecked())
            continue;
        // An exclusive radio cannot be unticked directly.
        r.radio->setAutoExclusive(false);
        r.radio->setChecked(false);
        r.radio->setAutoExclusive(true);
    }
}

std::vector<int> BasicAnalysisPanel::viewCodes() const {
    std::vector<int> codes;
    for (const ReportRadio& r : radios_)
        codes.push_back(r.view->code);
    return codes;
}

std::optional<int> BasicAnalysisPanel::checkedView() const {
    for (const analysis::ReportView* view : analysis::panelSwitchOrder(code()))
        for (const ReportRadio& r : radios_)
            if (r.view == view && r.radio->isChecked())
                return view->code;
    return std::nullopt;
}

std::optional<TableToSave> BasicAnalysisPanel::tableToSave() const {
    return TableToSave{model_->table(), QStringLiteral("保存基本分析表格")};
}

} // namespace pentad::gui
