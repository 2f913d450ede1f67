#pragma once

#include "core/analysis/table.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A chart as a plain value: what every chart builder returns and the one chart renderer,
// the picture file, the printout and the command line read. The renderer knows nothing of
// what a chart shows.
namespace pentad::chart {

using analysis::Rgb;

enum class SeriesKind { Line, Bar };
enum class Marker { None, SmallSquare, Square, Diamond, Triangle, DownTriangle };

struct Point {
    Point() = default;
    Point(double x, double y, QString label = {}, std::optional<Rgb> colour = {}, QString tip = {})
        : x(x), y(y), label(std::move(label)), colour(colour), tip(std::move(tip)) {}

    double x = 0;
    double y = 0;
    QString label;             // the bottom-axis label of this place (a period, a value)
    std::optional<Rgb> colour; // the point's own colour; absent: the series colour
    QString tip;               // what the mouse over the point shows; empty: label and value
};

struct Series {
    QString title;
    SeriesKind kind = SeriesKind::Line;
    Rgb colour = 0;
    Marker marker = Marker::None;
    bool dotted = false;     // a dotted line (a trend chart's ceiling)
    bool valueMarks = false; // each point's value written beside it
    double barWidth = 1.0;   // bars only: the share of one slot a bar covers
    double barOffset = 0.0;  // bars only: shift of the bar within its slot, as a share of it
    std::vector<Point> points;
};

struct Axis {
    double min = 0;
    double max = 0;
    int labelAngle = 0; // degrees; 90 turns the labels upright
    // The bottom axis as a scale of values with ticks of its own, not the places' labels.
    bool valueScale = false;
};

// One legend line: its text and the colour box(es) beside it (several boxes form a strip).
struct LegendItem {
    QString text;
    std::vector<Rgb> colours;
};

struct Chart {
    QString title;
    Axis left;   // the value axis
    Axis bottom; // the place axis; for a paged chart the span of one page
    // What the axes measure, when the chart names them.
    QString leftTitle;
    QString bottomTitle;
    std::vector<Series> series;
    // In slot order; an item with an empty text is a hidden slot.
    std::vector<LegendItem> legend;
    // Places per page, pages counted from the left; 0: one page holds the whole chart.
    int pointsPerPage = 0;
    int pageCount = 1;
};

} // namespace pentad::chart
