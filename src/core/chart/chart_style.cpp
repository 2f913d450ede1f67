/*
 * Builds the empty series a trend chart starts from, each with its colour, marker and value marks.
 * The ceiling's dotted flag is set once the list exists.
 */
#include "core/chart/chart_style.h"

namespace pentad::chart {

std::vector<Series> trendSeries() {
    const auto line = [](Rgb colour, Marker marker, bool valueMarks) {
        Series s;
        s.colour = colour;
        s.marker = marker;
        s.valueMarks = valueMarks;
        return s;
    };
    std::vector<Series> series = {
        line(kRed, Marker::SmallSquare, true), line(kGreen, Marker::Diamond, true),
        line(kYellow, Marker::Triangle, true), line(kBlue, Marker::DownTriangle, true),
        line(0x8000FF, Marker::Square, false), line(0x202020, Marker::None, false),
    };
    // Index kCeilingSeries (5) is the sixth entry, the dark one without marks.
    series[kCeilingSeries].dotted = true;
    return series;
}

} // namespace pentad::chart
