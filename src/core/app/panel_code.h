#pragma once

// The eight panels of the main window by their current-panel code: the code the print menu,
// "打开结果" and the report catalogue name a panel by.
namespace pentad::app {

enum class PanelCode {
    GridData = 1, // basic analysis
    GraphData,    // statistics
    Future,       // trend charts
    Miss,         // omission
    Select,       // bet filter
    Ad,           // advanced analysis
    CX,           // history query
    Cool,         // cold-state search
};

} // namespace pentad::app
