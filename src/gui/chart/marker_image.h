#pragma once

#include "core/chart/chart.h"

#include <QColor>
#include <QImage>

namespace pentad::gui {

// The picture a line series draws at each of its points: the marker's shape filled with the
// point's colour inside a darker edge. Marker::None gives a null image (no marker).
QImage markerImage(chart::Marker marker, const QColor& colour);

} // namespace pentad::gui
