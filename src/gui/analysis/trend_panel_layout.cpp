/*
 * Lays out the trend panel. The chart column has the paging row above ChartZS and the position
 * boxes below it. The settings column has three scrolled tab pages of view radios, each radio
 * followed by its option boxes, and then the legend group. The builders assign the member pointers
 * the panel reads, fill optionBoxes_ by view code, and connect each control to zooming, paging,
 * rebuilding or refreshing.
 */
#include "gui/analysis/trend_panel.h"

#include "core/attributes/number_attributes.h"
#include "gui/analysis/trend_panel_views.h"
#include "gui/chart/chart_view.h"
#include "gui/panels/panel_context.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pentad::gui {

namespace {

// Tabs are numbered 1 to kPageCount, matching the page field of trendRadios().
constexpr int kPageCount = 3;

// An auto-raised tool button with a Latin-1 object name and a UTF-8 tooltip.
QToolButton* toolButton(const char* name, const char* hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(hint));
    button->setAutoRaise(true);
    return button;
}

QGroupBox* namedGroup(const char* title, const char* name, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

} // namespace

QWidget* TrendPanel::makeChartColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(makePagingRow());
    ChartZS_ = new ChartView(QStringLiteral("ChartZS"), column);
    layout->addWidget(ChartZS_, 1);
    layout->addWidget(makePositionGroup());
    return column;
}

QWidget* TrendPanel::makePagingRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    labZSPC_ = new QLabel(row);
    labZSPC_->setObjectName(QStringLiteral("labZSPC"));
    cmdZoomIn_ = toolButton("cmdZoomIn", "缩小", row);
    cmdZoomIn_->setText(QStringLiteral("－"));
    cmdZoomOut_ = toolButton("cmdZoomOut", "放大", row);
    cmdZoomOut_->setText(QStringLiteral("＋"));
    SBPagePrevious_ = toolButton("SBPagePrevious", "后一页", row);
    SBPagePrevious_->setArrowType(Qt::LeftArrow);
    SBPageNext_ = toolButton("SBPageNext", "前一页", row);
    SBPageNext_->setArrowType(Qt::RightArrow);
    // Both page buttons stay disabled until showChart sets them from the page count.
    SBPagePrevious_->setEnabled(false);
    SBPageNext_->setEnabled(false);
    layout->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{labZSPC_, cmdZoomIn_, cmdZoomOut_,
                                                      SBPagePrevious_, SBPageNext_})
        layout->addWidget(w);
    // Zoom in adds kPeriodsPerPageStep to periods per page and zoom out subtracts it.
    // showPeriodsPerPage disables each button at its limit.
    connect(cmdZoomIn_, &QToolButton::clicked, this,
            [this] { zoomBy(chart::kPeriodsPerPageStep); });
    connect(cmdZoomOut_, &QToolButton::clicked, this,
            [this] { zoomBy(-chart::kPeriodsPerPageStep); });
    connect(SBPageNext_, &QToolButton::clicked, this, [this] { turnPage(1); });
    connect(SBPagePrevious_, &QToolButton::clicked, this, [this] { turnPage(-1); });
    return row;
}

// All five position boxes start checked. Refresh asks the context for the Future panel rather than
// building a view itself.
QWidget* TrendPanel::makePositionGroup() {
    QGroupBox* group = namedGroup(" 分析位置选择设定 ", "grpZSS", this);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(new QLabel(QStringLiteral("分析范围："), group));
    const char* captions[] = {"万位", "千位", "百位", "十位", "个位"};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(captions[i]), group);
        box->setObjectName(QStringLiteral("chkZSNo%1").arg(i + 1));
        box->setChecked(true);
        positionBoxes_[static_cast<std::size_t>(i)] = box;
        layout->addWidget(box);
    }
    layout->addStretch(1);
    cmdZSRefresh_ = new QPushButton(QStringLiteral("刷新"), group);
    cmdZSRefresh_->setObjectName(QStringLiteral("cmdZSRefresh"));
    connect(cmdZSRefresh_, &QPushButton::clicked, this,
            [this] { context().requestPanel(app::PanelCode::Future); });
    layout->addWidget(cmdZSRefresh_);
    return group;
}

void TrendPanel::fillSettingsColumn(QVBoxLayout* column) {
    pageZS_ = new QTabWidget(this);
    pageZS_->setObjectName(QStringLiteral("pageZS"));
    for (int page = 1; page <= kPageCount; ++page) {
        // A small window cannot show a whole page: the pages scroll.
        auto* area = new QScrollArea(pageZS_);
        area->setWidget(makeRadioPage(page));
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab titles are the page numbers 1, 2 and 3.
        pageZS_->addTab(area, QString::number(page));
    }
    column->addWidget(pageZS_, 1);
    column->addWidget(makeLegendGroup());
}

// Radios are taken from trendRadios() in list order and filtered by page, so list order sets their
// place on each tab. A radio with option boxes, or with the divisor combo, gets them directly
// beneath it.
QWidget* TrendPanel::makeRadioPage(int page) {
    // Made without a parent; setWidget in fillSettingsColumn hands it to the scroll area.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pnZSRDO%1").arg(page));
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(1);
    layout->setContentsMargins(4, 4, 2, 4);
    for (const ViewRadio& radio : trendRadios()) {
        if (radio.page != page)
            continue;
        layout->addWidget(makeViewRadio(radio, content));
        if (QWidget* boxes = makeOptionBoxes(radio.code, content))
            layout->addWidget(boxes);
    }
    layout->addStretch(1);
    return content;
}

QWidget* TrendPanel::makeOptionBoxes(int code, QWidget* parent) {
    // The divisor view gets a combo instead of boxes: one item per divisor, labelled 除N余数 with N
    // as its data. The last item is selected, the combo stays disabled until that view is shown,
    // and choosing an item rebuilds the checked view.
    if (code == kTrendDivisorView) {
        cmbZSCNY_ = new QComboBox(parent);
        cmbZSCNY_->setObjectName(QStringLiteral("cmbZSCNY"));
        for (int divisor : attr::kValueDivisors)
            cmbZSCNY_->addItem(QStringLiteral("除%1余数").arg(divisor), divisor);
        cmbZSCNY_->setCurrentIndex(cmbZSCNY_->count() - 1);
        cmbZSCNY_->setEnabled(false);
        connect(cmbZSCNY_, &QComboBox::activated, this, [this] { refreshShownView(); });
        return cmbZSCNY_;
    }
    // Views that have no group in trendOptionGroups get nothing.
    const std::span<const TrendOptionGroup> groups = trendOptionGroups();
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [code](const TrendOptionGroup& g) { return g.code == code; });
    if (group == groups.end())
        return nullptr;
    auto* boxes = new QWidget(parent);
    auto* grid = new QGridLayout(boxes);
    grid->setContentsMargins(6, 0, 0, 2);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    int index = 0;
    // Boxes start in their catalogue state and disabled, and each click rebuilds its own view.
    // They are appended to optionBoxes_[code] in catalogue order, which options() reads by index,
    // and placed three to a row: index 4 goes to row 1, column 1.
    for (const TrendOptionBox& option : group->boxes) {
        auto* box = new QCheckBox(QString::fromUtf8(option.caption), boxes);
        box->setObjectName(QString::fromLatin1(option.name));
        box->setChecked(option.checked);
        box->setEnabled(false);
        connect(box, &QCheckBox::clicked, this, [this, code] { buildView(code); });
        optionBoxes_[code].push_back(box);
        grid->addWidget(box, index / 3, index % 3);
        ++index;
    }
    return boxes;
}

QWidget* TrendPanel::makeLegendGroup() {
    QGroupBox* group = namedGroup(" 图示 ", "grpZSS1", this);
    legendGroup_ = group;
    auto* layout = new QGridLayout(group);
    layout->setContentsMargins(6, 2, 4, 4);
    layout->setSpacing(2);
    // Two labels per row: labZSS1 and labZSS2 on row 0, labZSS3 and labZSS4 on row 1.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(group);
        label->setObjectName(QStringLiteral("labZSS%1").arg(i + 1));
        legend_[static_cast<std::size_t>(i)] = label;
        layout->addWidget(label, i / 2, i % 2);
    }
    return group;
}

} // namespace pentad::gui
