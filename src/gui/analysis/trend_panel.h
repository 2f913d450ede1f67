#pragma once

#include "gui/panels/placeholder_panel.h"

class QLabel;

namespace pentad::gui {

// The trend panel: for now its page size (periods per chart page, kept in the settings
// file) with the label labZSPC; the charts come later.
class TrendPanel : public PlaceholderPanel {
    Q_OBJECT
  public:
    TrendPanel(PanelContext& context, QWidget* parent);

    void runEnds() override;

  private:
    QLabel* labZSPC_;
    int periodsPerPage_;
};

} // namespace pentad::gui
