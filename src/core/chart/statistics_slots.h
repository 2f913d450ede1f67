#pragma once

#include "core/store/draw.h"

#include <QString>

#include <span>
#include <vector>

// The counts of a statistics chart: for each value of the attribute, its place on the axis,
// how often the draws of the range took it and how often they should have.
namespace pentad::chart {

struct StatisticsSlot {
    double x = 0;
    double expected = 0;
    int actual = 0;
    QString expectedLabel;
    QString actualLabel;
    int position = -1; // the position (0 = 万) a per-position value counts, else -1
    QString name;      // the value as the mouse names it: "和值 22", "万0路", "偶奇奇偶偶"
};

// The slots of a chart code 34-45 over the draws of a range, in axis order.
std::vector<StatisticsSlot> statisticsSlots(int code, std::span<const store::Draw> draws);

} // namespace pentad::chart
