#pragma once

class QWidget;

namespace pentad::gui {

// The key to the result grid's shades: "容错" and one swatch per failure count 1 .. 10, each
// in its shade with its count on it.
QWidget* failureLegend(QWidget* parent);

} // namespace pentad::gui
