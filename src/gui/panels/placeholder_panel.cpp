#include "gui/panels/placeholder_panel.h"

#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pentad::gui {

PlaceholderPanel::PlaceholderPanel(PanelContext& context, QWidget* parent, app::PanelCode code,
                                   const QString& title, std::optional<store::RangePair> range)
    : Panel(context, parent), code_(code), column_(new QVBoxLayout(this)) {
    // The selector bar comes from the shared selectors, so this panel's range is the one those
    // selectors keep.
    if (range)
        column_->addWidget(context.selectors().makeBar(*range, this));
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    column_->addWidget(label, 1);
}

} // namespace pentad::gui
