#pragma once

#include "core/app/panel_code.h"

#include <QRgb>

#include <optional>
#include <vector>

class QWidget;

namespace pentad::gui {

class Panel;
class PanelContext;

// The menus that hold a panel's item.
enum class PanelMenu { Analysis, Select };

struct PanelMenuItem {
    PanelMenu menu;
    const char* name; // "mnuGD"
    const char* text; // "基本分析(&B)"
    bool separatorBefore = false;
};

struct PanelButton {
    const char* name;    // "SBtnGridData"
    const char* caption; // "基本分析"
    const char* hint;    // "表格分析"
    const char* glyph;   // the character on the button's picture
    QRgb tile;           // the picture's colour
};

// One panel of the main window: its button, its menu item, how a switch to it treats the
// status bar, and how it is made. The stacked area, the toolbar, the menu and the save item
// are all built from this table, so a new panel is one class and one row.
struct PanelRow {
    app::PanelCode code;
    const char* objectName; // "panelGridData"
    int toolbarGroup;       // groups are set apart on the toolbar
    PanelButton button;
    std::optional<PanelMenuItem> menuItem;
    bool keepsRangeText; // the switch leaves the range text of the status bar alone
    Panel* (*make)(PanelContext& context, QWidget* parent);
};

// The panels in toolbar order.
const std::vector<PanelRow>& panelTable();
// The row of a panel.
const PanelRow& panelRow(app::PanelCode code);

} // namespace pentad::gui
