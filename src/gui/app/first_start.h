#pragma once

#include <QString>

class QWidget;

namespace pentad::app {
class AppSettings;
}
namespace pentad::store {
class DrawStore;
}

namespace pentad::gui {

// On a start with an empty store, offers the draw history shipped with the program and
// imports it in one transaction on 确定. 取消 is remembered: the offer comes again only after
// a start that found draws and a later one that finds none. True when draws were imported.
bool offerBundledHistory(QWidget* parent, pentad::store::DrawStore& store,
                         pentad::app::AppSettings& settings, const QString& programDir);

} // namespace pentad::gui
