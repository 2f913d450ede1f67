#pragma once

#include "gui/panels/panel.h"

class QCheckBox;
class QLineEdit;
class QTableView;

namespace pentad::gui {

class TableModel;

// The cold-state panel: four threshold conditions and the range above, the result grid
// tsCoolGD below. "确 定" runs the search of the core and shows its rows.
class ColdPanel : public Panel {
    Q_OBJECT
  public:
    ColdPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::Cool; }
    std::optional<TableToSave> tableToSave() const override;
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;
    bool offersPrint(PrintScope scope) const override { return scope == PrintScope::AllRecords; }

  private:
    QWidget* makeConditions();
    void cmdCSBeginClick();

    QCheckBox* chkCoolIF_[4] = {};
    QLineEdit* txtCoolIF_[4] = {};
    QTableView* tsCoolGD_ = nullptr;
    TableModel* model_ = nullptr;
};

} // namespace pentad::gui
