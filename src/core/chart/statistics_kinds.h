#pragma once

#include "core/chart/chart.h"

#include <QString>

#include <array>
#include <optional>

// What a statistics chart kind fixes besides its counts: title, chart form, place axis and
// colours.
namespace pentad::chart {

struct StatisticsKind {
    QString title;
    bool lineChart = false; // the expected count as a line beside the bars, not as bars
    Axis bottom;
    Rgb actualColour = 0;
    Rgb expectedColour = 0;
    // Kinds whose bars are coloured by the position (万..个) they count.
    std::optional<std::array<Rgb, 5>> positionColours;
};

// The kind of a chart code 34-45, nothing for another code.
const StatisticsKind* statisticsKind(int code);

} // namespace pentad::chart
