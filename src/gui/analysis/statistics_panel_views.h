#pragma once

#include "core/chart/statistics_charts.h"

#include <span>

namespace pentad::gui {

// A kind radio of the statistics panel: its view code, object name and caption.
struct StatisticsRadio {
    int code;
    const char* name;
    const char* caption;
};

// The 13 kinds in the order they stand.
std::span<const StatisticsRadio> statisticsRadios();

// A pair radio of " 码位类型 ": which positions the relation table sets against each other.
struct RelationRadio {
    const char* name;
    const char* caption;
    chart::RelationPair pair;
};

std::span<const RelationRadio> relationRadios();

} // namespace pentad::gui
