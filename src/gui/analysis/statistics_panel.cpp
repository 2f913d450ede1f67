/*
 * Builds and shows statistics views. buildView passes the Statistics range's draws and the checked
 * position pair to chart::buildStatisticsView, then sends a table result to the relation grid and
 * a chart result to one of two chart views. The stacked page index (0 bar chart, 1 line chart, 2
 * table) then decides what saving and printing use and whether the legend shows.
 */
#include "gui/analysis/statistics_panel.h"

#include "gui/analysis/statistics_panel_views.h"
#include "gui/chart/chart_series.h"
#include "gui/chart/chart_view.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_model.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>

namespace pentad::gui {

namespace {

// Sets the label's Window colour, which shows because colourBox turns on background filling.
void paint(QLabel* box, chart::Rgb rgb) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colourOf(rgb));
    box->setPalette(palette);
}

} // namespace

// Pages are added in the order that gives the indices 0, 1 and 2 the other methods test.
// relationModel_ is made in the initializer because makeRelationPage hands it to gdXSXK.
StatisticsPanel::StatisticsPanel(PanelContext& context, QWidget* parent)
    : ViewGroupPanel(context, parent), relationModel_(new TableModel(this)) {
    pages_ = new QStackedWidget(this);
    ChartTJ_ = new ChartView(QStringLiteral("ChartTJ"), pages_);
    ChartTJS1_ = new ChartView(QStringLiteral("ChartTJS1"), pages_);
    pages_->addWidget(makeChartPage(QStringLiteral("PanelTJ1"), ChartTJ_));
    pages_->addWidget(makeChartPage(QStringLiteral("PanelTJ2"), ChartTJS1_));
    pages_->addWidget(makeRelationPage());
    fillSettingsColumn(frame(pages_));
    views()->button(40)->setChecked(true); // 单选单码分布
}

// Without a range, the hint is shown only when the store has draws, draws stays empty and the
// status text is left alone. The combo texts are returned either way.
chart::StatisticsRange StatisticsPanel::readRange(std::vector<store::Draw>& draws) {
    const PeriodSelectors& selectors = context().selectors();
    const store::DrawStore& store = context().store();
    QString hint;
    const auto range = selectors.range(store::RangePair::Statistics, &hint);
    if (!range && !store.isEmpty())
        Prompt::info(this, hint);
    if (range) {
        draws = store.range(range->from, range->to, store::Order::NewestFirst);
        context().showRangeText(store::rangeStatusText(*range, std::ssize(draws)));
    }
    return {draws, store.newestFirst(),
            selectors.start(store::RangePair::Statistics)->currentText(),
            selectors.end(store::RangePair::Statistics)->currentText()};
}

chart::RelationPair StatisticsPanel::checkedPair() const {
    // Pair ids were given from 0 in relationRadios() order, so the checked id indexes that list.
    return relationRadios()[static_cast<std::size_t>(pairs_->checkedId())].pair;
}

// A table result fills the relation model, sets gdXSXK's columns, brings page 2 forward and hides
// the legend. Otherwise the view holds a Chart.
void StatisticsPanel::buildView(int code) {
    context().setCurrentViewCode(code);
    views()->button(code)->setChecked(true);
    std::vector<store::Draw> draws;
    chart::StatisticsView view = chart::buildStatisticsView(code, readRange(draws), checkedPair());
    if (auto* table = std::get_if<analysis::Table>(&view)) {
        relationModel_->setTable(std::move(*table));
        applyColumns(gdXSXK_, relationModel_->table());
        pages_->setCurrentIndex(2);
        legend_->hide();
        return;
    }
    showChart(code, std::move(std::get<chart::Chart>(view)));
}

void StatisticsPanel::showChart(int code, chart::Chart chart) {
    const bool lineChart = chart::statisticsUsesLineChart(code);
    showLegend(chart);
    legend_->show();
    (lineChart ? ChartTJS1_ : ChartTJ_)->display(std::move(chart));
    pages_->setCurrentIndex(lineChart ? 1 : 0);
}

void StatisticsPanel::showLegend(const chart::Chart& chart) {
    // Only the first legend entry's colours feed the strip. Exactly four colours show and paint
    // p1..p4, any other count hides them, and a single colour paints panelColor1. panelColor2
    // takes the second entry's first colour, and boxes not painted keep their last colour.
    const std::vector<chart::Rgb> actual =
        chart.legend.empty() ? std::vector<chart::Rgb>{} : chart.legend[0].colours;
    const bool strip = actual.size() == strip_.size();
    for (std::size_t i = 0; i < strip_.size(); ++i) {
        strip_[i]->setVisible(strip);
        if (strip)
            paint(strip_[i], actual[i]);
    }
    if (actual.size() == 1)
        paint(panelColor1_, actual[0]);
    if (chart.legend.size() > 1 && !chart.legend[1].colours.empty())
        paint(panelColor2_, chart.legend[1].colours[0]);
}

bool StatisticsPanel::showsRelationTable() const {
    return pages_->currentIndex() == 2;
}

const ChartView* StatisticsPanel::shownChart() const {
    return pages_->currentIndex() == 1 ? ChartTJS1_ : ChartTJ_;
}

std::optional<TableToSave> StatisticsPanel::tableToSave() const {
    if (!showsRelationTable())
        return std::nullopt;
    return TableToSave{relationModel_->table(), QStringLiteral("保存分布图")};
}

// Table saving and chart saving exclude each other, decided by the page in front.
std::optional<ChartToSave> StatisticsPanel::chartToSave() const {
    if (showsRelationTable())
        return std::nullopt;
    return ChartToSave{*shownChart(), QStringLiteral("保存分布图")};
}

// Only the visible area prints: a chart with the legend and the checked kind's caption, or the
// table titled with the checked pair's caption.
std::optional<PrintTarget> StatisticsPanel::printTarget(PrintScope scope) const {
    if (scope != PrintScope::VisibleArea)
        return std::nullopt;
    if (!showsRelationTable())
        return PrintTarget{ChartPrint{*shownChart(), legend_, views()->checkedButton()->text()}};
    const QString pair = pairs_->checkedButton()->text();
    return PrintTarget{
        TablePrint{relationModel_->table(), QStringLiteral("码号相生相克关系 ") + pair}};
}

} // namespace pentad::gui
