#pragma once

#include "gui/analysis/report_panel.h"

class QTableView;

namespace pentad::gui {

class TableModel;

// The advanced-analysis panel: the grid tsADGD with every draw of the range and the omission
// chart of one attribute, and at the right the range and the 14 view radios.
class AdvancedPanel : public ReportPanel {
    Q_OBJECT
  public:
    AdvancedPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::Ad; }
    void buildView(int code) override;
    std::optional<TableToSave> tableToSave() const override;
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;

  private:
    QWidget* makeSettingsColumn();

    QTableView* tsADGD_ = nullptr;
    TableModel* model_ = nullptr;
};

} // namespace pentad::gui
