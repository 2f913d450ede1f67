#pragma once

#include "core/analysis/table.h"

class QString;
class QWidget;

namespace pentad::gui {

class Panel;

// "保存(&S)" for the panel in front: its table as a table file, or its chart as a picture
// (a bitmap; PNG when the chosen name ends in ".png"; a name without extension gets ".bmp").
// An existing file is replaced only when the user agrees.
void savePanel(QWidget* parent, const Panel& panel);

// A table as a table file, under a name the user chooses in a dialog titled `title`.
void saveTable(QWidget* parent, const pentad::analysis::Table& table, const QString& title);

} // namespace pentad::gui
