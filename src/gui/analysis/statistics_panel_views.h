#pragma once

#include "core/chart/statistics_charts.h"
#include "gui/analysis/view_group_panel.h"

#include <span>

namespace pentad::gui {

// The 13 kinds in the order they stand.
std::span<const ViewRadio> statisticsRadios();

// A pair radio of " 码位类型 ": which positions the relation table sets against each other.
struct RelationRadio {
    const char* name;
    const char* caption;
    chart::RelationPair pair;
};

std::span<const RelationRadio> relationRadios();

} // namespace pentad::gui
