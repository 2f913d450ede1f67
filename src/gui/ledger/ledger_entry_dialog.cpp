/*
 * A dialog that records a list of bets in the ledger, plus `recordInLedger`, which guards and
 * shows it modally. The draft supplies the periods, the preset period, the scheme name, the scheme
 * and the bets. The user may change the period, name, multiple and late flag. On OK the period is
 * parsed and a RecordRequest is built from the fields and the draft. The dialog closes only when
 * `record` returns an id; otherwise it stays open after record's message.
 */
#include "gui/ledger/ledger_entry_dialog.h"

#include "core/ledger/ledger_record.h"
#include "core/store/draw_entry.h"
#include "gui/ledger/ledger_access.h"
#include "gui/widgets/button_row.h"
#include "gui/widgets/digit_fields.h"
#include "gui/widgets/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pentad::gui {

TfrmLedgerAdd::TfrmLedgerAdd(LedgerAccess& ledger, LedgerDraft draft, QWidget* parent)
    : QDialog(parent), ledger_(ledger), draft_(std::move(draft)) {
    setObjectName(QStringLiteral("TfrmLedgerAdd"));
    setWindowTitle(QStringLiteral("记入投注记录"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cmbPeriod_ = new QComboBox(this);
    cmbPeriod_->setObjectName(QStringLiteral("cmbLedgerPeriod"));
    cmbPeriod_->setEditable(true); // a period already drawn is typed for 补录
    cmbPeriod_->addItems(draft_.periods);
    cmbPeriod_->setCurrentText(draft_.period);
    // At most seven digits can be typed; `periodFromText` still decides whether the period is
    // valid.
    limitToDigits(cmbPeriod_->lineEdit(), 7);
    txtName_ = new QLineEdit(draft_.schemeName, this);
    txtName_->setObjectName(QStringLiteral("txtLedgerName"));
    txtName_->setMaxLength(ledger::kMaxSchemeNameLength);
    txtMultiple_ = new QSpinBox(this);
    txtMultiple_->setObjectName(QStringLiteral("txtLedgerMultiple"));
    // The multiple starts at 1 and cannot go below it, so the stake is never zero for a non-empty
    // list.
    txtMultiple_->setRange(1, ledger::kMaxMultiple);
    chkLate_ = new QCheckBox(QStringLiteral("补录（开奖后补记）"), this);
    chkLate_->setObjectName(QStringLiteral("chkLedgerLate"));
    labStake_ = new QLabel(this);
    labStake_->setObjectName(QStringLiteral("labLedgerStake"));
    form->addRow(QStringLiteral("投注期号："), cmbPeriod_);
    form->addRow(QStringLiteral("方案名称："), txtName_);
    form->addRow(QStringLiteral("倍数："), txtMultiple_);
    form->addRow(QString(), chkLate_);
    form->addRow(QStringLiteral("投注："), labStake_);
    column->addLayout(form);
    column->addLayout(buttonRow(
        this,
        {"cmdLedgerAddOk", QStringLiteral("记 入"), "cmdLedgerAddCancel", QStringLiteral("取 消")},
        [this] { cmdLedgerAddOkClick(); }));
    connect(txtMultiple_, &QSpinBox::valueChanged, this, &TfrmLedgerAdd::showStake);
    showStake();
}

void TfrmLedgerAdd::showStake() {
    // The product is computed in long long, so large lists times the multiple do not overflow int.
    // With 100 bets at multiple 3 the amount is 300 times kBetPrice.
    const long long bets = static_cast<long long>(draft_.bets.size());
    labStake_->setText(QStringLiteral("%1 注 × %2 倍，%3 元")
                           .arg(bets)
                           .arg(txtMultiple_->value())
                           .arg(bets * ledger::kBetPrice * txtMultiple_->value()));
}

void TfrmLedgerAdd::cmdLedgerAddOkClick() {
    const auto period = store::periodFromText(cmbPeriod_->currentText());
    // An empty result means the text is not a valid period. The dialog stays open so it can be
    // corrected.
    if (!period) {
        Prompt::info(
            this,
            QStringLiteral("期号“%1”应为七位数字的有效期号。").arg(cmbPeriod_->currentText()));
        return;
    }
    ledger::RecordRequest request;
    request.period = *period;
    request.schemeName = txtName_->text();
    // The scheme and bets come unchanged from the draft; only the period, name, multiple and late
    // flag come from the controls.
    request.scheme = draft_.scheme;
    request.bets = draft_.bets;
    request.multiple = txtMultiple_->value();
    request.late = chkLate_->isChecked();
    // `record` has already shown its message. The dialog closes only when an id came back.
    if (ledger_.record(request, this))
        accept();
}

void recordInLedger(LedgerAccess& ledger, LedgerDraft draft, QWidget* parent) {
    // An empty list is refused before the ledger is touched.
    if (draft.bets.empty()) {
        Prompt::info(parent, QStringLiteral("没有可记入的投注号码。"));
        return;
    }
    // Opening the ledger here means a refusal is told before the dialog appears, and no dialog is
    // shown then.
    if (!ledger.ledger(parent))
        return;
    TfrmLedgerAdd dialog(ledger, std::move(draft), parent);
    // `exec` runs the dialog modally, and the stack object is destroyed when it returns.
    dialog.exec();
}

} // namespace pentad::gui
