#pragma once

#include "core/chart/chart.h"

#include <QRectF>
#include <QString>

#include <vector>

class QFontMetricsF;

namespace pentad::gui {

// A value as the chart writes it, beside a point and in the mouse's text.
QString valueText(double y);

// One value mark as it is written: its text and the box it fills, in the chart's coordinates.
struct ValueMark {
    QString text;
    QRectF box;
};

// Where the plot shows the values: the plot area and the ranges of the two axes, both linear.
struct PlotScale {
    QRectF plot;
    double xMin = 0;
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
    QPointF position(double x, double y) const;
};

// Where the value marks of the series go: each over its point or bar (centred, or towards a
// side of its bar where it stands lower there), above it, above every bar under it (a
// neighbour's as well), clear of every line that carries no marks, inside the plot. Where
// marks would cover each other the higher point keeps its mark (of equal ones the right, the
// newer); a mark left out, or one the shapes beside it would lift far from its point, is not
// written, and the mouse still names every point.
std::vector<ValueMark> layOutValueMarks(const std::vector<chart::Series>& series,
                                        const PlotScale& scale, const QFontMetricsF& metrics);

} // namespace pentad::gui
