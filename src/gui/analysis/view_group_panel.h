#pragma once

#include "gui/panels/panel.h"

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace pentad::gui {

// A view radio of a chart panel: its view code, object name, caption and page (1 when the
// panel has one page of radios).
struct ViewRadio {
    int code;
    const char* name;
    const char* caption;
    int page = 1;
};

// The frame of a chart panel: the view at the left, and at the right a column of fixed width
// with the settings and the view radios. The radios are one button group whose ids are their
// view codes, so checking one unchecks the others on every page.
class ViewGroupPanel : public Panel {
    Q_OBJECT
  public:
    ViewGroupPanel(PanelContext& context, QWidget* parent);

    std::vector<int> viewCodes() const override;
    std::optional<int> checkedView() const override;

  protected:
    // Puts `view` at the left and gives the settings column for the panel to fill.
    QVBoxLayout* frame(QWidget* view);
    QButtonGroup* views() const { return views_; }
    // The radio of a view, in the group; a click builds the view.
    QRadioButton* makeViewRadio(const ViewRadio& radio, QWidget* parent);

  private:
    QButtonGroup* views_;
};

} // namespace pentad::gui
