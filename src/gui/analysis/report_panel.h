#pragma once

#include "gui/analysis/view_radio_pages.h"
#include "gui/panels/panel.h"

namespace pentad::gui {

// A panel whose views are radio buttons laid out from the report catalogue: its view codes
// and the checked view come from those radios.
class ReportPanel : public Panel {
  public:
    using Panel::Panel;

    std::vector<int> viewCodes() const override { return radios_->codes(); }
    std::optional<int> checkedView() const override { return radios_->checked(); }
    // The grid prints its visible rows or all of them.
    bool offersPrint(PrintScope) const override { return true; }

  protected:
    ViewRadioPages* radios_ = nullptr; // made by the panel's constructor
};

} // namespace pentad::gui
