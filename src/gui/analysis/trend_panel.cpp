/*
 * Runs the trend panel. options() gathers the position boxes, option boxes, divisor and periods
 * per page; buildTrendChart builds from the newest draws; showChart displays the result in ChartZS
 * and enables only that view's controls. shownView_ remembers the view on screen so that a refused
 * build can restore its radio and view code.
 */
#include "gui/analysis/trend_panel.h"

#include "gui/analysis/trend_panel_views.h"
#include "gui/chart/chart_view.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace pentad::gui {

// periodsPerPage_ starts from the saved setting passed through periodsPerPageOnGrid, and runEnds
// writes it back.
TrendPanel::TrendPanel(PanelContext& context, QWidget* parent)
    : ViewGroupPanel(context, parent),
      periodsPerPage_(chart::periodsPerPageOnGrid(context.settings().futurePeriodsPerPage())) {
    fillSettingsColumn(frame(makeChartColumn()));
    views()->button(0)->setChecked(true);
    showPeriodsPerPage();
}

chart::TrendOptions TrendPanel::options() const {
    chart::TrendOptions options;
    // read copies box i's checked state into slot i. Each of the four option views must already
    // have boxes in optionBoxes_, because at() is used.
    const auto read = [](const std::vector<QCheckBox*>& boxes, auto& into) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            into[i] = boxes[i]->isChecked();
    };
    const std::vector<QCheckBox*> positions(positionBoxes_.begin(), positionBoxes_.end());
    read(positions, options.positions);
    read(optionBoxes_.at(kTrendNumberView), options.numberPositions);
    read(optionBoxes_.at(kTrendRouteView), options.routePositions);
    read(optionBoxes_.at(kTrendRouteCountView), options.routeCounts);
    read(optionBoxes_.at(kTrendSizeCountView), options.sizeCounts);
    // The divisor is the selected combo item's data, one of attr::kValueDivisors.
    options.divisor = cmbZSCNY_->currentData().toInt();
    options.periodsPerPage = periodsPerPage_;
    return options;
}

void TrendPanel::buildView(int code) {
    const store::DrawStore& store = context().store();
    chart::TrendBuild built = chart::buildTrendChart(
        code, options(), store.newest(chart::kTrendDrawLimit), store.newestFirst());
    if (!built.chart) {
        if (!built.refusal.isEmpty())
            Prompt::info(this, built.refusal);
        // The chart stays as it was, and so do the radio and the view that name it.
        if (shownView_) {
            views()->button(*shownView_)->setChecked(true);
            context().setCurrentViewCode(*shownView_);
        }
        return;
    }
    showChart(code, std::move(*built.chart));
}

void TrendPanel::showChart(int code, chart::Chart chart) {
    context().setCurrentViewCode(code);
    shownView_ = code;
    views()->button(code)->setChecked(true);
    enableViewControls(code);
    showLegend(chart);
    ChartZS_->display(std::move(chart));
    // A newly shown chart is treated as being on its last page: next is off, and previous is on
    // only when there are two or more pages.
    SBPageNext_->setEnabled(false);
    SBPagePrevious_->setEnabled(ChartZS_->pageCount() >= 2);
}

void TrendPanel::enableViewControls(int code) {
    const bool usesPositions = chart::trendUsesPositions(code);
    for (QCheckBox* box : positionBoxes_)
        box->setEnabled(usesPositions);
    cmdZSRefresh_->setEnabled(usesPositions);
    // Option boxes are enabled only for the view that owns them, and the divisor combo only for
    // kTrendDivisorView. The position boxes and refresh follow trendUsesPositions.
    for (const auto& [owner, boxes] : optionBoxes_)
        for (QCheckBox* box : boxes)
            box->setEnabled(owner == code);
    cmbZSCNY_->setEnabled(code == kTrendDivisorView);
}

void TrendPanel::showLegend(const chart::Chart& chart) {
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        // Slots past the chart's legend get empty text, and chart entries beyond four are not
        // shown.
        const QString text = i < chart.legend.size() ? chart.legend[i].text : QString();
        legend_[i]->setText(text);
        // The first line always keeps its place.
        legend_[i]->setVisible(i == 0 || !text.isEmpty());
    }
}

// Pages count from 1 to pageCount, and both buttons are set from the page ChartZS reports after
// showPage.
void TrendPanel::turnPage(int step) {
    ChartZS_->showPage(ChartZS_->page() + step);
    SBPageNext_->setEnabled(ChartZS_->page() < ChartZS_->pageCount());
    SBPagePrevious_->setEnabled(ChartZS_->page() > 1);
}

// The count is clamped to the min–max range, and the checked view is rebuilt even when the clamp
// leaves the count unchanged.
void TrendPanel::zoomBy(int step) {
    periodsPerPage_ =
        std::clamp(periodsPerPage_ + step, chart::kMinPeriodsPerPage, chart::kMaxPeriodsPerPage);
    showPeriodsPerPage();
    refreshShownView();
}

void TrendPanel::showPeriodsPerPage() {
    labZSPC_->setText(QStringLiteral("每页 %1 期").arg(periodsPerPage_));
    cmdZoomIn_->setEnabled(periodsPerPage_ < chart::kMaxPeriodsPerPage);
    cmdZoomOut_->setEnabled(periodsPerPage_ > chart::kMinPeriodsPerPage);
}

void TrendPanel::refreshShownView() {
    if (const auto checked = checkedView())
        buildView(*checked);
}

std::optional<ChartToSave> TrendPanel::chartToSave() const {
    return ChartToSave{*ChartZS_, QStringLiteral("保存走势图")};
}

// Only the visible area prints, with grpZSS1 as the legend and the checked radio's caption, or an
// empty caption when none is checked.
std::optional<PrintTarget> TrendPanel::printTarget(PrintScope scope) const {
    if (scope != PrintScope::VisibleArea)
        return std::nullopt;
    const QAbstractButton* view = views()->checkedButton();
    return PrintTarget{ChartPrint{*ChartZS_, legendGroup_, view ? view->text() : QString()}};
}

void TrendPanel::runEnds() {
    context().settings().setFuturePeriodsPerPage(periodsPerPage_);
}

} // namespace pentad::gui
