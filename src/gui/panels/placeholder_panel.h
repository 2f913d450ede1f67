#pragma once

#include "core/store/period_range.h"
#include "gui/panels/panel.h"

#include <optional>

class QVBoxLayout;

namespace pentad::gui {

// A panel whose work is not in the program yet: its range selectors, when it has a pair,
// and its title greyed out in the middle.
class PlaceholderPanel : public Panel {
    Q_OBJECT
  public:
    PlaceholderPanel(PanelContext& context, QWidget* parent, app::PanelCode code,
                     const QString& title, std::optional<store::RangePair> range);

    app::PanelCode code() const override { return code_; }

  protected:
    // The panel's column, for what a panel of its own adds above the title.
    QVBoxLayout* column() const { return column_; }

  private:
    app::PanelCode code_;
    QVBoxLayout* column_;
};

} // namespace pentad::gui
