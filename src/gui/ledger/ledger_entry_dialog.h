#pragma once

#include "core/filter/filter_state.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace pentad::gui {

class LedgerAccess;

// What is to be recorded: the bets as listed, the scheme that made them (none for the bets of
// a file), its name and the bet periods to offer, the chosen one first.
struct LedgerDraft {
    std::vector<int> bets;
    std::optional<pentad::filter::FilterState> scheme;
    QString schemeName;
    QStringList periods;
    QString period;
};

// "记入投注记录": the period (one of the bet periods, or any typed), the multiple, the
// scheme's name and 补录 of a draft; 记入 writes the record and closes, a refusal is told and
// the dialog stays for a correction.
class TfrmLedgerAdd : public QDialog {
    Q_OBJECT
  public:
    TfrmLedgerAdd(LedgerAccess& ledger, LedgerDraft draft, QWidget* parent);

  private:
    void cmdLedgerAddOkClick();
    void showStake();

    LedgerAccess& ledger_;
    LedgerDraft draft_;
    QComboBox* cmbPeriod_;
    QLineEdit* txtName_;
    QSpinBox* txtMultiple_;
    QCheckBox* chkLate_;
    QLabel* labStake_;
};

// Records a draft through the dialog; the bets of an empty draft are refused at once.
void recordInLedger(LedgerAccess& ledger, LedgerDraft draft, QWidget* parent);

} // namespace pentad::gui
