#pragma once

#include <QColor>
#include <QIcon>

namespace pentad::gui {

// A picture for a toolbar button: one character on a rounded tile of the given colour.
QIcon glyphIcon(QChar glyph, const QColor& tile);

} // namespace pentad::gui
