#pragma once

#include "gui/chart/chart_series.h"
#include "gui/chart/chart_view.h"

#include <QChart>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <vector>

// What the chart tests share: where a value sits in a chart view, and what its value marks
// cover.
namespace fixture {

// Where a value sits in a chart view, in the view's coordinates, as the mouse points at it.
inline QPoint placeOf(const pentad::gui::ChartView& view, QPointF value) {
    const QPointF inChart = view.chart()->mapToPosition(value);
    return view.mapFromScene(view.chart()->mapToScene(inChart));
}

// Whether a stretch of line passes through a box.
inline bool crosses(const QLineF& segment, const QRectF& box) {
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&segment](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

// What the value marks a chart view writes now cover although they should not: a bar, a line
// that carries no marks, another mark, or the title above the plot. Empty when every mark
// stands clear; else the first such mark and what it covers. The bars and lines are worked
// out here from the chart's own points, not by the code that placed the marks.
inline QString markOverlaps(const pentad::gui::ChartView& view) {
    using namespace pentad;
    QChart* chart = view.chart();
    std::vector<QRectF> bars;
    std::vector<QLineF> lines;
    for (const chart::Series& series : view.shown().series) {
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const chart::Point& p = series.points[i];
            if (series.kind == chart::SeriesKind::Bar) {
                const gui::BarSpan span = gui::barSpan(series, p);
                bars.push_back(QRectF(chart->mapToPosition({span.left, std::max(p.y, 0.0)}),
                                      chart->mapToPosition({span.right, std::min(p.y, 0.0)}))
                                   .normalized());
            } else if (!series.valueMarks && i > 0) {
                const chart::Point& q = series.points[i - 1];
                lines.emplace_back(chart->mapToPosition({q.x, q.y}),
                                   chart->mapToPosition({p.x, p.y}));
            }
        }
    }
    const auto& marks = view.valueMarks();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const QRectF& box = marks[i].box;
        if (box.top() < chart->plotArea().top())
            return marks[i].text + QStringLiteral(" stands above the plot");
        for (const QRectF& bar : bars)
            if (box.intersects(bar))
                return marks[i].text + QStringLiteral(" covers a bar");
        for (const QLineF& line : lines)
            if (crosses(line, box))
                return marks[i].text + QStringLiteral(" covers a line");
        for (std::size_t j = 0; j < i; ++j)
            if (box.intersects(marks[j].box))
                return marks[i].text + QStringLiteral(" covers ") + marks[j].text;
    }
    return {};
}

} // namespace fixture
