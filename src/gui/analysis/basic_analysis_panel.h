#pragma once

#include "gui/panels/panel.h"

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
class ViewRadioPages;

// The basic-analysis panel: range, step and positions at the right, the report radios on
// two pages, and the grid tsGD showing the report built by the core.
class BasicAnalysisPanel : public Panel {
    Q_OBJECT
  public:
    BasicAnalysisPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::GridData; }
    std::vector<int> viewCodes() const override;
    std::optional<int> checkedView() const override;
    void buildView(int code) override;
    std::optional<TableToSave> tableToSave() const override;

  private:
    QWidget* makeSettingsColumn();
    void EnableGDPositions(const analysis::ReportView& view);

    QSpinBox* txtGDNext_ = nullptr;
    QCheckBox* positions_[5] = {};
    QPushButton* cmdGDRefresh_ = nullptr;
    QTabWidget* pageGD_ = nullptr;
    QTableView* tsGD_ = nullptr;
    TableModel* model_ = nullptr;
    ViewRadioPages* radios_ = nullptr;
};

} // namespace pentad::gui
