#pragma once

#include <QString>

class QWidget;

namespace pentad::gui {

// The program's manual: HTML pages in manual/ beside the program, or in share/pentad/manual
// of the installation.
inline const QString kManualContents = QStringLiteral("index.html");

// Opens `page` of the manual ("filter.html#pads") in the desktop's browser, or in the
// program's own manual window when the desktop has none. A missing manual is told, with the
// folder it was looked for in.
void openManual(QWidget* parent, const QString& programDir, const QString& page);

} // namespace pentad::gui
