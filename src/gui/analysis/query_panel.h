#pragma once

#include "gui/panels/panel.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace pentad::gui {

class TableModel;
class TfrmSum;

// The history query ("查  询"): four conditions on sums and counts over chosen positions,
// whether all or any must hold, the range, and "查  询" listing the matching draws in tsCX with
// the summary in labCX1.
class QueryPanel : public Panel {
    Q_OBJECT
  public:
    QueryPanel(PanelContext& context, QWidget* parent);
    ~QueryPanel() override;

    app::PanelCode code() const override { return app::PanelCode::CX; }

    void cmdCXClick();

  private:
    // One condition: its box, field and "设置" button.
    struct ConditionRow {
        QCheckBox* box = nullptr;
        QLineEdit* field = nullptr;
        QPushButton* button = nullptr;
    };

    QWidget* makeConditionPage();
    QWidget* makeSettings();
    QWidget* makeSummary();
    QWidget* makeResults();
    void openSetting(std::size_t condition);

    std::array<ConditionRow, 4> conditions_{};
    QRadioButton* rdoCXGX1_ = nullptr;
    QLabel* labCX1_ = nullptr;
    QTableView* tsCX_ = nullptr;
    TableModel* model_ = nullptr;
    TfrmSum* sumDialog_ = nullptr;
};

} // namespace pentad::gui
