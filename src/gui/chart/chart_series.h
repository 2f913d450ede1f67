#pragma once

#include "core/chart/chart.h"

#include <QColor>

#include <vector>

class QAbstractSeries;

namespace pentad::gui {

QColor colourOf(chart::Rgb rgb);
// The colour a point is drawn in: its own, else its series'.
QColor pointColour(const chart::Series& series, const chart::Point& point);

// Where a bar stands on the bottom axis: from `left` to `right`, its middle at `centre`. A
// line point is a bar of no width.
struct BarSpan {
    double left = 0;
    double right = 0;
    double centre = 0;
};
BarSpan barSpan(const chart::Series& series, const chart::Point& point);

// The order the series of a chart are drawn in, so that none hides another: bars behind lines,
// wider bars behind narrower ones, otherwise the chart's order.
std::vector<std::size_t> drawOrder(const chart::Chart& chart);

// The Qt series that draw one series of a chart value, for the caller to add to its chart and
// attach to its axes. A line is cut into runs of one colour (a segment takes the colour of the
// point it ends at), each run with the markers of its colour; bars become one filled area per
// colour.
std::vector<QAbstractSeries*> makeQtSeries(const chart::Series& series);

} // namespace pentad::gui
