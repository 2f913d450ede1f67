#pragma once

#include "core/chart/statistics_charts.h"
#include "gui/analysis/view_group_panel.h"

#include <array>

class QButtonGroup;
class QLabel;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace pentad::gui {

class ChartView;
class TableModel;

// The statistics panel: over the range of cboFrom2/cboTo2, a kind's actual counts beside its
// expected ones on one of two charts (ChartTJ with expected bars, ChartTJS1 with an expected
// line), or the digit-relation table gdXSXK of a pair of positions; at the right the range,
// the 13 kind radios and the legend.
class StatisticsPanel : public ViewGroupPanel {
    Q_OBJECT
  public:
    StatisticsPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::GraphData; }
    void buildView(int code) override;
    std::optional<TableToSave> tableToSave() const override;
    std::optional<ChartToSave> chartToSave() const override;
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;

  private:
    // Layout (statistics_panel_layout.cpp).
    QWidget* makeChartPage(const QString& pageName, ChartView* chart);
    QWidget* makeRelationPage();
    void fillSettingsColumn(QVBoxLayout* column);
    QWidget* makeKindGroup();
    QWidget* makeLegendGroup();

    chart::StatisticsRange readRange(std::vector<store::Draw>& draws);
    chart::RelationPair checkedPair() const;
    void showChart(int code, chart::Chart chart);
    void showLegend(const chart::Chart& chart);
    bool showsRelationTable() const;
    // The chart in front, when a chart kind is shown.
    const ChartView* shownChart() const;

    QStackedWidget* pages_ = nullptr; // PanelTJ1, PanelTJ2, PanelTJ3
    ChartView* ChartTJ_ = nullptr;
    ChartView* ChartTJS1_ = nullptr;
    QTableView* gdXSXK_ = nullptr;
    TableModel* relationModel_ = nullptr;
    QButtonGroup* pairs_ = nullptr; // ids index relationRadios()
    QWidget* legend_ = nullptr;     // describes the charts only
    QLabel* panelColor1_ = nullptr;
    QLabel* panelColor2_ = nullptr;
    std::array<QLabel*, 4> strip_{}; // p1..p4
};

} // namespace pentad::gui
