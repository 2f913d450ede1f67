#pragma once

#include "gui/panels/panel.h"

namespace pentad::gui {

// "打印可视区域" / "打印所有纪录" for the panel in front: a table through the print preview,
// a chart on a landscape page through the preview.
// `panelName` ("走势分析") names the PDF file the preview offers.
void printPanel(QWidget* parent, const Panel& panel, PrintScope scope, const QString& panelName);

} // namespace pentad::gui
