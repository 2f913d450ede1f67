#pragma once

#include "gui/analysis/view_group_panel.h"

#include <span>

namespace pentad::gui {

// The 34 chart radios, page by page in the order they stand.
std::span<const ViewRadio> trendRadios();

// A view's own option boxes, shown under its radio and enabled only while it is shown.
struct TrendOptionBox {
    const char* name;
    const char* caption;
    bool checked; // at start
};
struct TrendOptionGroup {
    int code; // the view the boxes belong to
    std::span<const TrendOptionBox> boxes;
};

// 号码走势 (6), 单012路走势 (8), 012路个数走势 (9), 大中小个数走势 (10).
std::span<const TrendOptionGroup> trendOptionGroups();

inline constexpr int kTrendNumberView = 6;
inline constexpr int kTrendRouteView = 8;
inline constexpr int kTrendRouteCountView = 9;
inline constexpr int kTrendSizeCountView = 10;
inline constexpr int kTrendDivisorView = 33;

} // namespace pentad::gui
