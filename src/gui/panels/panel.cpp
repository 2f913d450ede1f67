/*
 * Base for every panel: it holds the shared context, its buildView does nothing, and it provides
 * the range check panels use before working.
 */
#include "gui/panels/panel.h"

#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/prompt.h"

namespace pentad::gui {

Panel::Panel(PanelContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

void Panel::buildView(int) {}

std::optional<store::PeriodRange> Panel::chosenRange(store::RangePair pair) {
    QString hint;
    const auto range = context().selectors().range(pair, &hint);
    // With an empty store there is nothing to choose from, so no hint is shown and the panel
    // simply does nothing.
    if (!range && !context().store().isEmpty())
        Prompt::info(this, hint);
    return range;
}

} // namespace pentad::gui
