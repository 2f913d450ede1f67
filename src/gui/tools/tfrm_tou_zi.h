#pragma once

#include "core/tools/bet_plan.h"

#include <QDialog>

class QComboBox;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace pentad::gui {

class TableModel;

// The multiplied-bet calculator: periods, bets, starting multiple, prize per bet and the
// expected yield (for the whole run, or "分段" for each half) in; the plan period by period
// out. It lives for the whole run, so the inputs and the last plan stay between showings.
class TfrmTouZi : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTouZi(QWidget* parent);

    void cmdCaculateClick();
    void cmdPrintClick();

  private:
    QWidget* buildInputs();
    void rdoSY1Click();

    QComboBox* cmbCQS_;
    QSpinBox* txtTZZS1_;
    QSpinBox* txtTZBS1_;
    QSpinBox* txtTZJJ1_;
    QRadioButton* rdoSY1_;
    QRadioButton* rdoSY2_;
    QComboBox* cmbCSY1_;
    QComboBox* cmbCSY2_;
    QComboBox* cmbCSY3_;
    TableModel* model_;
    QTableView* tsGrid_;
    tools::BetPlan plan_; // the last plan computed
};

} // namespace pentad::gui
