#include "gui/panels/panel.h"

namespace pentad::gui {

Panel::Panel(PanelContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

void Panel::buildView(int) {}

} // namespace pentad::gui
