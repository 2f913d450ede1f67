#pragma once

#include "gui/analysis/report_panel.h"

#include <vector>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTableView;
class QTabWidget;

namespace pentad::analysis {
struct ReportView;
}

namespace pentad::gui {

class TableModel;

// The basic-analysis panel: range, step and positions at the right, the report radios on
// two pages, and the grid tsGD showing the report built by the core.
class BasicAnalysisPanel : public ReportPanel {
    Q_OBJECT
  public:
    BasicAnalysisPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::GridData; }
    void buildView(int code) override;
    std::optional<TableToSave> tableToSave() const override;
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;

  private:
    QWidget* makeSettingsColumn();
    void EnableGDPositions(const analysis::ReportView& view);

    QSpinBox* txtGDNext_ = nullptr;
    QCheckBox* positions_[5] = {};
    QPushButton* cmdGDRefresh_ = nullptr;
    QTabWidget* pageGD_ = nullptr;
    QTableView* tsGD_ = nullptr;
    TableModel* model_ = nullptr;
};

} // namespace pentad::gui
