/*
 * Holds the single table of main-window panels and looks rows up by code. Each row pairs a panel
 * code with its object name, toolbar group, button data, optional menu item, range-text flag and a
 * factory made from make<T>. panelRow scans the table in order.
 */
#include "gui/app/panel_table.h"

#include "core/store/period_range.h"
#include "gui/analysis/advanced_panel.h"
#include "gui/analysis/basic_analysis_panel.h"
#include "gui/analysis/cold_panel.h"
#include "gui/analysis/omission_panel.h"
#include "gui/analysis/query_panel.h"
#include "gui/analysis/statistics_panel.h"
#include "gui/analysis/trend_panel.h"
#include "gui/filter/filter_panel.h"

#include <algorithm>

namespace pentad::gui {

namespace {

using app::PanelCode;
using store::RangePair;

// Each instantiation is a plain function whose type matches PanelRow::make, so a row only names
// make<Class>.
template <class T> Panel* make(PanelContext& context, QWidget* parent) {
    return new T(context, parent);
}

} // namespace

const std::vector<PanelRow>& panelTable() {
    // clang-format off
    static const std::vector<PanelRow> rows = {
        {PanelCode::CX, "panelCX", 0, {"SBCX", "查  询", "查询", "查", 0x1565C0}, std::nullopt, true,
         make<QueryPanel>},
        {PanelCode::Cool, "panelCool", 0, {"SBCool", "冷态查询", "冷态查询", "冷", 0x00838F}, std::nullopt, false,
         make<ColdPanel>},
        {PanelCode::GridData, "panelGridData", 1, {"SBtnGridData", "基本分析", "表格分析", "基", 0x2E7D32},
         PanelMenuItem{PanelMenu::Analysis, "mnuGD", "基本分析(&B)"}, false, make<BasicAnalysisPanel>},
        {PanelCode::Ad, "panelAd", 1, {"SBAdData", "高级分析", "高级分析", "高", 0x6A1B9A},
         PanelMenuItem{PanelMenu::Analysis, "mnuAdv", "高级分析(&A)"}, false, make<AdvancedPanel>},
        {PanelCode::GraphData, "panelGraphData", 1, {"SBtnGraphData", "统计分析", "图形分析", "统", 0xEF6C00},
         PanelMenuItem{PanelMenu::Analysis, "mnuTJ", "统计分析(&T)", true}, false, make<StatisticsPanel>},
        {PanelCode::Future, "panelFuture", 1, {"SBFutureData", "走势分析", "走向趋势", "走", 0xC62828},
         PanelMenuItem{PanelMenu::Analysis, "mnuZS", "走势分析(&Z)"}, false, make<TrendPanel>},
        // The omission views write the range text themselves.
        {PanelCode::Miss, "panelMiss", 1, {"SBMissData", "遗漏分析", "遗漏分析", "遗", 0x4E342E},
         PanelMenuItem{PanelMenu::Analysis, "mnuYL", "遗漏分析(&Y)"}, true,
         make<OmissionPanel>},
        {PanelCode::Select, "panelSelect", 2, {"SBSelect", "投注过滤", "缩水过滤", "投", 0xAD1457},
         PanelMenuItem{PanelMenu::Select, "mnuSelect", "投注缩水(&T)"}, false, make<FilterPanel>},
    };
    // clang-format on
    return rows;
}

// Precondition: the code must have a row. There is no not-found result, and a missing code would
// dereference the end iterator.
const PanelRow& panelRow(app::PanelCode code) {
    // Both calls return the same static vector, so begin and end belong to one range.
    return *std::find_if(panelTable().begin(), panelTable().end(),
                         [code](const PanelRow& row) { return row.code == code; });
}

} // namespace pentad::gui
