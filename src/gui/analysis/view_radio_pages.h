#pragma once

#include "core/app/panel_code.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QRadioButton;
class QTabWidget;

namespace pentad::analysis {
struct ReportView;
}

namespace pentad::gui {

// The view radios of an analysis panel, laid out page by page from the report catalogue on a
// tab widget. Each page is a radio group of its own, so checking a view unchecks the others.
class ViewRadioPages : public QObject {
    Q_OBJECT
  public:
    // The pages are named `pagePrefix` + page number ("pnYLRDO1"); a click builds its view.
    ViewRadioPages(app::PanelCode panel, const QString& pagePrefix, QTabWidget* tabs,
                   std::function<void(int code)> build);

    std::vector<int> codes() const;
    // The checked view, found in the order the panel switch tests the radios.
    std::optional<int> checked() const;
    // Checks the view's radio and unchecks the radios of the other pages.
    void check(int code);

  private:
    struct Radio {
        QRadioButton* button;
        const analysis::ReportView* view;
    };
    app::PanelCode panel_;
    std::vector<Radio> radios_;
};

} // namespace pentad::gui
