#pragma once

#include "gui/scheme/scheme_inputs.h"
#include "gui/scheme/scheme_source.h"

#include <QDialog>

#include <vector>

class QLabel;
class QRadioButton;
class QSpinBox;

namespace pentad::gui {

class PanelContext;
class TableSection;

// 兑奖: the bets listed in the bet filter, or those of a result file, against the draws of a
// period range at a prize per bet; one row per period and the totals. The bets can be
// recorded in the bet ledger from here too.
class TfrmPrize : public QDialog {
    Q_OBJECT
  public:
    TfrmPrize(PanelContext& context, SchemeSource source, QWidget* parent);

    // The period lists follow the store; both start at the newest period.
    void fillPeriods();
    // 打开结果文件…: the bets of a file replace the listed ones as what is checked.
    void openResultFile();
    void check();
    // 记入投注记录: the bets to check (the listed ones with the scheme, or the file's) recorded
    // in the bet ledger.
    void cmdPrizeLedgerAddClick();

  private:
    // The bets to check, or nothing after saying why there are none.
    std::optional<std::vector<int>> bets();

    PanelContext& context_;
    SchemeSource source_;
    QRadioButton* rdoListed_;
    QRadioButton* rdoFile_;
    QLabel* labFile_;
    std::vector<int> fileBets_;
    QString fileScheme_; // the result file's name, the scheme name of its bets
    PeriodPair periods_;
    QSpinBox* txtPrize_;
    QLabel* labNote_;
    TableSection* prizes_;
};

} // namespace pentad::gui
