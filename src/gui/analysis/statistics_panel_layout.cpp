/*
 * Lays out the statistics panel: two chart pages, the relation page with gdXSXK and its pair
 * radios, and the settings column with the range bar, kind radios and legend. These builders
 * assign the member pointers (gdXSXK_, pairs_, legend_, panelColor1_, panelColor2_, strip_) that
 * buildView, showLegend and the save and print methods read, so they must run before any view is
 * built.
 */
#include "gui/analysis/report_grid.h"
#include "gui/analysis/statistics_panel.h"
#include "gui/analysis/statistics_panel_views.h"
#include "gui/chart/chart_view.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/table_model.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

// A centred, framed label 16 pixels high that fills its own background, so colours set by paint
// show through.
QLabel* colourBox(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QLabel(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    box->setFrameShape(QFrame::Box);
    box->setFixedHeight(16);
    return box;
}

} // namespace

// Moves the chart into a margin-free page so it fills the whole page.
QWidget* StatisticsPanel::makeChartPage(const QString& pageName, ChartView* chart) {
    auto* page = new QWidget(pages_);
    page->setObjectName(pageName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    chart->setParent(page);
    layout->addWidget(chart);
    return page;
}

// The grid takes the stretch and the pair group is fixed at 140 pixels. Radio ids count from 0 in
// relationRadios() order, which checkedPair relies on, and every radio rebuilds the relation view
// when clicked.
QWidget* StatisticsPanel::makeRelationPage() {
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("PanelTJ3"));
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    gdXSXK_ = makeReportGrid(page, QStringLiteral("gdXSXK"), relationModel_, 22);
    layout->addWidget(gdXSXK_, 1);

    auto* group = new QGroupBox(QStringLiteral(" 码位类型 "), page);
    group->setObjectName(QStringLiteral("grpXSXK"));
    group->setFixedWidth(140);
    auto* radios = new QVBoxLayout(group);
    radios->setSpacing(1);
    pairs_ = new QButtonGroup(this);
    int id = 0;
    for (const RelationRadio& pair : relationRadios()) {
        auto* radio = new QRadioButton(QString::fromUtf8(pair.caption), group);
        radio->setObjectName(QString::fromLatin1(pair.name));
        pairs_->addButton(radio, id++);
        connect(radio, &QRadioButton::clicked, this, [this] { buildView(chart::kRelationView); });
        radios->addWidget(radio);
    }
    radios->addStretch(1);
    // Radio 0 is checked so that a pair is set before the first relation build.
    pairs_->button(0)->setChecked(true);
    layout->addWidget(group);
    return page;
}

// The range bar comes from the shared selectors for the Statistics pair and is laid out
// vertically. The kind group takes the spare height.
void StatisticsPanel::fillSettingsColumn(QVBoxLayout* column) {
    auto* range = new QGroupBox(QStringLiteral(" 期号设置 "), this);
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->setContentsMargins(4, 2, 4, 4);
    rangeLayout->addWidget(
        context().selectors().makeBar(store::RangePair::Statistics, range, Qt::Vertical));
    column->addWidget(range);
    column->addWidget(makeKindGroup(), 1);
    column->addWidget(makeLegendGroup());
}

QWidget* StatisticsPanel::makeKindGroup() {
    auto* group = new QGroupBox(QStringLiteral(" 分析类型 "), this);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(1);
    layout->setContentsMargins(6, 2, 4, 4);
    for (const ViewRadio& kind : statisticsRadios())
        layout->addWidget(makeViewRadio(kind, group));
    layout->addStretch(1);
    return group;
}

// panelColor1 holds a horizontal layout of the four strip labels p1..p4, captioned 万 - > 个. They
// stay hidden until showLegend sees a four-colour legend; a one-colour legend paints panelColor1
// itself instead.
QWidget* StatisticsPanel::makeLegendGroup() {
    auto* group = new QGroupBox(QStringLiteral(" 图例示意 "), this);
    legend_ = group;
    auto* layout = new QGridLayout(group);
    layout->setContentsMargins(6, 2, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(new QLabel(QStringLiteral("实际出现统计"), group), 0, 0);
    panelColor1_ = colourBox(QStringLiteral("panelColor1"), QString(), group);
    auto* strip = new QHBoxLayout(panelColor1_);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    const char* captions[] = {"万", "-", ">", "个"};
    for (int i = 0; i < 4; ++i) {
        QLabel* box = colourBox(QStringLiteral("p%1").arg(i + 1), QString::fromUtf8(captions[i]),
                                panelColor1_);
        // The strip boxes drop their own frame so that they join into one bar inside panelColor1's
        // frame.
        box->setFrameShape(QFrame::NoFrame);
        box->hide();
        strip_[static_cast<std::size_t>(i)] = box;
        strip->addWidget(box);
    }
    layout->addWidget(panelColor1_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("概率分析统计"), group), 1, 0);
    panelColor2_ = colourBox(QStringLiteral("panelColor2"), QString(), group);
    layout->addWidget(panelColor2_, 1, 1);
    layout->setColumnStretch(1, 1);
    return group;
}

} // namespace pentad::gui
