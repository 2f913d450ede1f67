#include "gui/analysis/trend_panel.h"

#include "gui/panels/panel_context.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pentad::gui {

TrendPanel::TrendPanel(PanelContext& context, QWidget* parent)
    : PlaceholderPanel(context, parent, app::PanelCode::Future, QStringLiteral("走势分析"),
                       std::nullopt),
      labZSPC_(new QLabel(this)), periodsPerPage_(context.settings().futurePeriodsPerPage()) {
    labZSPC_->setObjectName(QStringLiteral("labZSPC"));
    labZSPC_->setText(QStringLiteral("每页 %1 期").arg(periodsPerPage_));
    column()->insertWidget(0, labZSPC_);
}

void TrendPanel::runEnds() {
    context().settings().setFuturePeriodsPerPage(periodsPerPage_);
}

} // namespace pentad::gui
