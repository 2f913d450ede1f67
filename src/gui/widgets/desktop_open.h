#pragma once

#include <functional>

class QUrl;

namespace pentad::gui {

// Hands a web address or a file to the desktop's "open" action (its browser, its viewer);
// false when the desktop has no program for it.
bool openOnDesktop(const QUrl& url);

// Tests put an opener of their own in the desktop's place; an empty one gives it back.
using DesktopOpener = std::function<bool(const QUrl&)>;
void setDesktopOpener(DesktopOpener opener);

} // namespace pentad::gui
