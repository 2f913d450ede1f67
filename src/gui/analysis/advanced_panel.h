#pragma once

#include "gui/panels/panel.h"

class QTableView;

namespace pentad::gui {

class TableModel;
class ViewRadioPages;

// The advanced-analysis panel: the grid tsADGD with every draw of the range and the omission
// chart of one attribute, and at the right the range and the 14 view radios.
class AdvancedPanel : public Panel {
    Q_OBJECT
  public:
    AdvancedPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::Ad; }
    std::vector<int> viewCodes() const override;
    std::optional<int> checkedView() const override;
    void buildView(int code) override;
    std::optional<TableToSave> tableToSave() const override;

  private:
    QWidget* makeSettingsColumn();

    QTableView* tsADGD_ = nullptr;
    TableModel* model_ = nullptr;
    ViewRadioPages* radios_ = nullptr;
};

} // namespace pentad::gui
