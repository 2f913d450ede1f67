#pragma once

#include "gui/panels/panel.h"

namespace pentad::gui {

// "打印可视区域" / "打印所有纪录" for the panel in front: a table through the print preview,
// a chart on a landscape page through the preview.
void printPanel(QWidget* parent, const Panel& panel, PrintScope scope);

} // namespace pentad::gui
