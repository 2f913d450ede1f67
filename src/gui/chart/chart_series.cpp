/*
 * Turns one chart series into Qt series. A line splits into runs wherever the point colour
 * changes. Bars are grouped by colour into filled areas bounded by rectangles and the zero line.
 * drawOrder gives the order in which to add them. barSpan is the one rule for where a bar stands,
 * used here and for hit-testing and value marks.
 */
#include "gui/chart/chart_series.h"

#include "gui/chart/marker_image.h"

#include <QAreaSeries>
#include <QLineSeries>

#include <algorithm>
#include <map>

namespace pentad::gui {

namespace {

QLineSeries* lineRun(const chart::Series& series, const QColor& colour) {
    auto* run = new QLineSeries;
    // Dotted lines are drawn one pixel wide, solid ones two.
    QPen pen(colour, series.dotted ? 1 : 2);
    pen.setStyle(series.dotted ? Qt::DotLine : Qt::SolidLine);
    run->setPen(pen);
    const QImage marker = markerImage(series.marker, colour);
    run->setLightMarker(marker);
    // The picture is drawn at the marker size, which is not its own size unless told.
    run->setMarkerSize(marker.width());
    return run;
}

std::vector<QAbstractSeries*> lineRuns(const chart::Series& series) {
    std::vector<QAbstractSeries*> runs;
    QLineSeries* run = nullptr;
    QColor runColour;
    const chart::Point* previous = nullptr;
    for (const chart::Point& point : series.points) {
        const QColor colour = pointColour(series, point);
        if (!run || colour != runColour) {
            run = lineRun(series, colour);
            runColour = colour;
            runs.push_back(run);
            // The segment into this point starts at the previous point, whose marker
            // belongs to the run before.
            if (previous) {
                run->append(previous->x, previous->y);
                // The copied point keeps the segment continuous but hides its marker, which the
                // earlier run already draws. For colours red, red, blue, the blue run holds the
                // second point (hidden) and the third.
                run->setPointConfiguration(0, QXYSeries::PointConfiguration::Visibility, false);
            }
        }
        run->append(point.x, point.y);
        previous = &point;
    }
    return runs;
}

// Bars of one colour as the area between a comb of rectangles and the zero line.
QAreaSeries* barArea(const std::vector<BarSpan>& spans, const std::vector<double>& heights,
                     const QColor& colour) {
    auto* comb = new QLineSeries;
    // Each bar adds four points: up its left edge, across its top, down its right edge.
    // Consecutive bars join along zero, and a negative height dips below it.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        comb->append(spans[i].left, 0);
        comb->append(spans[i].left, heights[i]);
        comb->append(spans[i].right, heights[i]);
        comb->append(spans[i].right, 0);
    }
    auto* zero = new QLineSeries;
    // spans is never empty here, because a colour gets an entry only when a span is pushed. The
    // points are sorted by x, so front and back are the outer edges.
    zero->append(spans.front().left, 0);
    zero->append(spans.back().right, 0);
    auto* area = new QAreaSeries(comb, zero);
    // The area does not own its two lines.
    comb->setParent(area);
    zero->setParent(area);
    area->setBrush(colour);
    area->setPen(QPen(colour.darker(150), 1));
    return area;
}

std::vector<QAbstractSeries*> barAreas(const chart::Series& series) {
    struct Bars {
        std::vector<BarSpan> spans;
        std::vector<double> heights;
    };
    std::vector<const chart::Point*> points;
    for (const chart::Point& point : series.points)
        points.push_back(&point);
    // The comb must run left to right. stable_sort keeps the series order among points with equal
    // x.
    std::stable_sort(points.begin(), points.end(),
                     [](const chart::Point* a, const chart::Point* b) { return a->x < b->x; });
    std::vector<QColor> colours; // in order of first appearance
    std::map<QRgb, Bars> byColour;
    for (const chart::Point* point : points) {
        const QColor colour = pointColour(series, *point);
        if (!byColour.contains(colour.rgb()))
            colours.push_back(colour);
        Bars& bars = byColour[colour.rgb()];
        bars.spans.push_back(barSpan(series, *point));
        bars.heights.push_back(point->y);
    }
    std::vector<QAbstractSeries*> areas;
    for (const QColor& colour : colours) {
        const Bars& bars = byColour[colour.rgb()];
        areas.push_back(barArea(bars.spans, bars.heights, colour));
    }
    return areas;
}

} // namespace

QColor colourOf(chart::Rgb rgb) {
    // QColor(QRgb) ignores the alpha byte, so every colour made here is opaque.
    return QColor(static_cast<QRgb>(rgb));
}

QColor pointColour(const chart::Series& series, const chart::Point& point) {
    return colourOf(point.colour.value_or(series.colour));
}

BarSpan barSpan(const chart::Series& series, const chart::Point& point) {
    if (series.kind != chart::SeriesKind::Bar)
        return {point.x, point.x, point.x};
    const double centre = point.x + series.barOffset;
    // x 5, offset -0.2 and width 0.4 give centre 4.8, left 4.6 and right 5.0.
    return {centre - series.barWidth / 2, centre + series.barWidth / 2, centre};
}

std::vector<std::size_t> drawOrder(const chart::Chart& chart) {
    std::vector<std::size_t> order(chart.series.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto depth = [&chart](std::size_t i) {
        const chart::Series& series = chart.series[i];
        // Bars of width 0.8 and 0.4 get depths -0.8 and -0.4, so the wider bars are drawn first.
        // Lines get 0 and come after every bar of positive width.
        return series.kind == chart::SeriesKind::Bar ? -series.barWidth : 0.0;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&depth](std::size_t a, std::size_t b) { return depth(a) < depth(b); });
    return order;
}

std::vector<QAbstractSeries*> makeQtSeries(const chart::Series& series) {
    if (series.points.empty())
        return {};
    return series.kind == chart::SeriesKind::Bar ? barAreas(series) : lineRuns(series);
}

} // namespace pentad::gui
