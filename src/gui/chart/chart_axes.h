#pragma once

#include "core/chart/chart.h"

#include <QString>

#include <vector>

namespace pentad::gui {

// One place of the bottom axis with the label written under it.
struct Place {
    double x = 0;
    QString label;
};

// Every place of a chart, left to right, labelled by the first series with a label there.
std::vector<Place> placesOf(const chart::Chart& chart);

struct AxisRange {
    double min = 0;
    double max = 0;
};

// How many pages a chart has: its whole pages, or one when it is not paged.
int pageCountOf(const chart::Chart& chart);

// The stretch of the bottom axis that page `page` (1 = the leftmost) shows: the page's block
// of places with half a place either side, or the chart's own range when it is not paged.
AxisRange pageRange(const chart::Chart& chart, const std::vector<Place>& places, int page);

// The series of a chart cut to the points a range shows, with one place more at either end so
// that the lines run on to the edges.
std::vector<chart::Series> seriesWithin(const chart::Chart& chart, AxisRange range);

// A round tick interval (1, 2 or 5 times a power of ten) that divides `span` into at most
// about ten steps, and into whole numbers whenever the span allows it.
double tickInterval(double span);

// Labels that stay distinct: the category axis keys its labels by their text, so a text that
// comes again gets invisible zero-width spaces appended.
std::vector<QString> distinctLabels(const std::vector<QString>& labels);
// A label as distinctLabels gave it, without the spaces it appended.
QString plainLabel(const QString& distinct);

} // namespace pentad::gui
