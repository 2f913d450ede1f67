#pragma once

#include "gui/chart/chart_view.h"

#include <QChart>
#include <QPoint>

// What the chart tests share.
namespace fixture {

// Where a value sits in a chart view, in the view's coordinates, as the mouse points at it.
inline QPoint placeOf(const pentad::gui::ChartView& view, QPointF value) {
    const QPointF inChart = view.chart()->mapToPosition(value);
    return view.mapFromScene(view.chart()->mapToScene(inChart));
}

} // namespace fixture
