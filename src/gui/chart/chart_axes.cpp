/*
 * Derives the bottom axis of a chart view from a chart value. It finds the places the series
 * cover, pages them, cuts the series to a page, picks a round tick step, and makes repeated
 * category labels unique. The functions keep no state. pageRange indexes the sorted list placesOf
 * returns in blocks of pointsPerPage, and plainLabel undoes what distinctLabels appends.
 */
#include "gui/chart/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pentad::gui {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

} // namespace

std::vector<Place> placesOf(const chart::Chart& chart) {
    // The map keeps x in ascending order and merges equal x across series. A place left empty by
    // one series takes the label of a later series.
    std::map<double, QString> labels;
    for (const chart::Series& series : chart.series)
        for (const chart::Point& point : series.points) {
            QString& label = labels[point.x];
            if (label.isEmpty())
                label = point.label;
        }
    std::vector<Place> places;
    places.reserve(labels.size());
    for (const auto& [x, label] : labels)
        places.push_back({x, label});
    return places;
}

int pageCountOf(const chart::Chart& chart) {
    return chart.pointsPerPage > 0 ? chart.pageCount : 1;
}

AxisRange pageRange(const chart::Chart& chart, const std::vector<Place>& places, int page) {
    if (chart.pointsPerPage <= 0 || places.empty() || page < 1)
        return {chart.bottom.min, chart.bottom.max};
    // Pages count from 1. With 10 points per page and 25 places, page 3 gives first 20 and last
    // min(25, 30) - 1 = 24. A page past the end gives first > last and falls back to the chart's
    // own range.
    const std::size_t first = static_cast<std::size_t>((page - 1) * chart.pointsPerPage);
    const std::size_t last =
        std::min(places.size(), first + static_cast<std::size_t>(chart.pointsPerPage)) - 1;
    if (first > last)
        return {chart.bottom.min, chart.bottom.max};
    return {places[first].x - 0.5, places[last].x + 0.5};
}

std::vector<chart::Series> seriesWithin(const chart::Chart& chart, AxisRange range) {
    std::vector<chart::Series> within;
    within.reserve(chart.series.size());
    for (const chart::Series& series : chart.series) {
        chart::Series cut = series;
        cut.points.clear();
        for (const chart::Point& point : series.points)
            if (point.x >= range.min - 1 && point.x <= range.max + 1)
                cut.points.push_back(point);
        within.push_back(std::move(cut));
    }
    return within;
}

double tickInterval(double span) {
    if (span <= 0)
        return 1;
    const double raw = span / 10;
    // For span 37: raw is 3.7, power is 1, and 5 is the first factor reaching 3.7. For span 70, no
    // factor reaches 7, so the interval stays 10. For span 5 the loop gives 0.5, which the final
    // line raises to 1.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double interval = 10 * power;
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw) {
            interval = factor * power;
            break;
        }
    return span >= 2 ? std::max(interval, 1.0) : interval;
}

std::vector<QString> distinctLabels(const std::vector<QString>& labels) {
    std::map<QString, int> seen;
    std::vector<QString> distinct;
    distinct.reserve(labels.size());
    for (const QString& label : labels) {
        // The post-increment gives the count seen before, so the third "a" gets two zero-width
        // spaces.
        const int before = seen[label]++;
        distinct.push_back(label + QString(before, kZeroWidthSpace));
    }
    return distinct;
}

QString plainLabel(const QString& distinct) {
    return QString(distinct).remove(kZeroWidthSpace);
}

} // namespace pentad::gui
