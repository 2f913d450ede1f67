#pragma once

#include "core/analysis/advanced_cells.h"
#include "core/analysis/basic_report.h"
#include "core/analysis/omission_cells.h"
#include "core/analysis/table.h"
#include "core/app/panel_code.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// Every view of the analysis panels, described once: the panels lay out their radio buttons
// from it and the report builders take the view's columns and cells from it. A new view is one
// row plus its cell function.
namespace pentad::analysis {

enum class PositionRule {
    All,    // all five digits; the position boxes are disabled
    Ticked, // the ticked positions, at least two of them
};

inline constexpr Rgb kWhite = 0xFFFFFF;

// A column of the view's own, after the fixed columns of its grid.
struct ReportColumn {
    QString heading;
    std::optional<int> width; // pixels; none fits the width to the heading
    Rgb background = kWhite;
};

// A basic report: the cells of one row, and the rows the look-back reports leave out.
struct BasicCells {
    QStringList (*cells)(const BasicRow& row);
    int fewerRows = 0; // rows less than the draws of the range give
    int bareRows = 0;  // oldest rows shown with period and digits only
};

// How a view's cells are made; every family of views brings its own kind.
using CellBuilder = std::variant<BasicCells, OmissionCells, AdvancedCells>;

struct ReportView {
    int code;
    app::PanelCode panel;
    QString radio;   // the radio button's object name
    QString caption; // the radio button's caption
    int page;        // the panel page holding the radio button, from 1
    PositionRule positions;
    std::vector<ReportColumn> columns;
    CellBuilder builder;
};

// Every catalogued view in code order.
const std::vector<ReportView>& reportViews();
// The view of a code; null for a code without a view (55, 58, 59, or not catalogued yet).
const ReportView* reportView(int code);
// The views of a panel in the order their radio buttons are laid out (page by page).
std::vector<const ReportView*> reportViewsOf(app::PanelCode panel);
// The views of a panel in the order the panel switch tests their radios for the checked one.
std::vector<const ReportView*> panelSwitchOrder(app::PanelCode panel);

// The rows of each family of views, in code order.
std::vector<ReportView> basicViews();
std::vector<ReportView> omissionViewsPage1();
std::vector<ReportView> omissionViewsPages23();
std::vector<ReportView> advancedViews();

} // namespace pentad::analysis
