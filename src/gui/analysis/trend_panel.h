#pragma once

#include "core/chart/trend_charts.h"
#include "gui/analysis/view_group_panel.h"

#include <array>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace pentad::gui {

class ChartView;

// The trend panel: the chart ChartZS of the newest draws, paged and zoomed, the position
// boxes under it, and at the right the 34 chart radios on three pages with the option boxes
// of their views, and the legend.
class TrendPanel : public ViewGroupPanel {
    Q_OBJECT
  public:
    TrendPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::Future; }
    void buildView(int code) override;
    std::optional<ChartToSave> chartToSave() const override;
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;
    void runEnds() override;

  private:
    // Layout (trend_panel_layout.cpp).
    QWidget* makeChartColumn();
    QWidget* makePagingRow();
    QWidget* makePositionGroup();
    void fillSettingsColumn(QVBoxLayout* column);
    QWidget* makeRadioPage(int page);
    QWidget* makeOptionBoxes(int code, QWidget* parent);
    QWidget* makeLegendGroup();

    chart::TrendOptions options() const;
    void showChart(int code, chart::Chart chart);
    void enableViewControls(int code);
    void showLegend(const chart::Chart& chart);
    void turnPage(int step);
    void zoomBy(int step);
    void showPeriodsPerPage();
    void refreshShownView();

    int periodsPerPage_;
    std::optional<int> shownView_; // the view the chart shows
    ChartView* ChartZS_ = nullptr;
    QToolButton* SBPageNext_ = nullptr;
    QToolButton* SBPagePrevious_ = nullptr;
    QToolButton* cmdZoomIn_ = nullptr;
    QToolButton* cmdZoomOut_ = nullptr;
    QLabel* labZSPC_ = nullptr;
    std::array<QCheckBox*, 5> positionBoxes_{}; // chkZSNo1..5, 万..个
    QPushButton* cmdZSRefresh_ = nullptr;
    QTabWidget* pageZS_ = nullptr;
    std::map<int, std::vector<QCheckBox*>> optionBoxes_; // by view code
    QComboBox* cmbZSCNY_ = nullptr;
    std::array<QLabel*, 4> legend_{}; // labZSS1..4
    QWidget* legendGroup_ = nullptr;  // grpZSS1, printed under the chart
};

} // namespace pentad::gui
