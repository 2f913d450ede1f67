/*
 * Dialog that checks bets against drawn results at a prize per bet. The bets come from the bet
 * filter's listed results through SchemeSource or from a result file read by openResultFile; two
 * radio buttons choose between them, and the file one stays disabled until a file reads
 * successfully. check validates the prize, the bets and the period range in that order, stops at
 * the first failure with a prompt, then fetches the draws oldest first and fills the note and the
 * table from filter::checkPrizes. cmdPrizeLedgerAddClick builds a LedgerDraft from the same bets
 * and passes it to recordInLedger.
 */
#include "gui/scheme/prize_window.h"

#include "core/filter/prize_check.h"
#include "core/filter/result_file.h"
#include "core/ledger/ledger_record.h"
#include "core/store/period_range.h"
#include "gui/ledger/ledger_entry_dialog.h"
#include "gui/panels/panel_context.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/status_windows.h"

#include <QButtonGroup>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pentad::gui {

TfrmPrize::TfrmPrize(PanelContext& context, SchemeSource source, QWidget* parent)
    : QDialog(parent), context_(context), source_(std::move(source)),
      periods_(QStringLiteral("cboPrize"), this) {
    setObjectName(QStringLiteral("TfrmPrize"));
    setWindowTitle(QStringLiteral("兑奖"));
    auto* column = new QVBoxLayout(this);

    auto* bets = new QHBoxLayout;
    rdoListed_ = new QRadioButton(QStringLiteral("投注结果"), this);
    rdoListed_->setObjectName(QStringLiteral("rdoPrizeListed"));
    rdoListed_->setChecked(true);
    rdoFile_ = new QRadioButton(QStringLiteral("结果文件"), this);
    rdoFile_->setObjectName(QStringLiteral("rdoPrizeFile"));
    rdoFile_->setEnabled(false); // until a file is read
    auto* group = new QButtonGroup(this);
    group->addButton(rdoListed_);
    group->addButton(rdoFile_);
    auto* open = new QPushButton(QStringLiteral("打开结果文件…"), this);
    open->setObjectName(QStringLiteral("cmdPrizeOpenFile"));
    // Not an auto-default button, so Enter in the prize field does not open the file dialog.
    open->setAutoDefault(false);
    labFile_ = new QLabel(this);
    labFile_->setObjectName(QStringLiteral("labPrizeFile"));
    bets->addWidget(rdoListed_);
    bets->addWidget(rdoFile_);
    bets->addWidget(open);
    bets->addWidget(labFile_, 1);
    column->addLayout(bets);

    auto* run = new QHBoxLayout;
    periods_.addTo(run);
    run->addSpacing(16);
    run->addWidget(new QLabel(QStringLiteral("单注奖金："), this));
    txtPrize_ = prizeField(QStringLiteral("txtPrizePrize"), this);
    run->addWidget(txtPrize_);
    auto* check = new QPushButton(QStringLiteral("兑奖"), this);
    check->setObjectName(QStringLiteral("cmdPrizeCheck"));
    check->setAutoDefault(false);
    run->addWidget(check);
    auto* record = new QPushButton(QStringLiteral("记入投注记录"), this);
    record->setObjectName(QStringLiteral("cmdPrizeLedgerAdd"));
    record->setAutoDefault(false);
    run->addWidget(record);
    run->addStretch(1);
    column->addLayout(run);

    labNote_ = new QLabel(this);
    labNote_->setObjectName(QStringLiteral("labPrizeNote"));
    labNote_->setWordWrap(true);
    column->addWidget(labNote_);
    prizes_ = new TableSection(QStringLiteral("gdPrize"), QStringLiteral("兑奖"), this);
    column->addWidget(prizes_, 1);
    connect(open, &QPushButton::clicked, this, &TfrmPrize::openResultFile);
    connect(check, &QPushButton::clicked, this, &TfrmPrize::check);
    connect(record, &QPushButton::clicked, this, &TfrmPrize::cmdPrizeLedgerAddClick);
    fillPeriods();
    resize(760, 480);
}

void TfrmPrize::fillPeriods() {
    // Offset 0 from the end puts both lists on the last, newest period of the oldest-first texts.
    periods_.fill(context_.store().periodTextsOldestFirst(), 0);
}

void TfrmPrize::openResultFile() {
    // Each case of the extension is listed so the filter matches on case-sensitive file systems.
    const QString path = Prompt::openFileName(this, QStringLiteral("打开结果文件"),
                                              QStringLiteral("结果文件 (*.txt *.TXT *.Txt)"),
                                              context_.paths().resultDir);
    if (path.isEmpty())
        return;
    QString error;
    // The wait window covers the read and is hidden before any prompt.
    context_.wait().showOver();
    const auto read = filter::readResultFile(path, &error);
    context_.wait().hide();
    if (!read) {
        Prompt::info(this, error);
        return;
    }
    // Replaced only after a successful read; a failed read keeps the earlier file's bets and
    // label.
    fileBets_ = *read;
    // completeBaseName drops only the last suffix: "a.b.txt" gives "a.b".
    fileScheme_ = QFileInfo(path).completeBaseName();
    labFile_->setText(
        QStringLiteral("%1（%2 注）").arg(QFileInfo(path).fileName()).arg(read->size()));
    rdoFile_->setEnabled(true);
    rdoFile_->setChecked(true);
}

std::optional<std::vector<int>> TfrmPrize::bets() {
    // An empty list, from either source, is refused here, so check and ledger recording never see
    // zero bets.
    std::vector<int> bets = rdoFile_->isChecked() ? fileBets_ : source_.listed();
    if (bets.empty()) {
        Prompt::info(this, QStringLiteral("没有可兑奖的投注结果。"));
        return std::nullopt;
    }
    return bets;
}

void TfrmPrize::check() {
    const auto prize = checkedPrize(txtPrize_);
    if (!prize)
        return;
    const auto bets = this->bets();
    if (!bets)
        return;
    const auto range = periods_.checkedRange();
    if (!range)
        return;
    // A range with no stored draws is refused before checkPrizes is called.
    const auto draws = context_.store().range(range->from, range->to, store::Order::OldestFirst);
    if (draws.empty()) {
        Prompt::info(this, QStringLiteral("所选范围内没有开奖数据。"));
        return;
    }
    const filter::PrizeCheck result = filter::checkPrizes(*bets, draws, *prize);
    labNote_->setText(filter::prizeCheckNote(result));
    prizes_->setTable(filter::prizeCheckTable(result));
}

void TfrmPrize::cmdPrizeLedgerAddClick() {
    auto bets = this->bets();
    if (!bets)
        return;
    LedgerDraft draft;
    draft.bets = std::move(*bets);
    // A file's bets carry only the file's name as the scheme name; listed bets also carry the bet
    // filter's current state.
    if (rdoFile_->isChecked())
        draft.schemeName = fileScheme_;
    else {
        draft.scheme = source_.request().state;
        // schemeName is an optional callback; without one the draft gets ledger::kUnnamedScheme.
        draft.schemeName = source_.schemeName ? source_.schemeName() : ledger::kUnnamedScheme;
    }
    draft.periods = store::betPeriods(context_.store().newestPeriod(), QDate::currentDate().year());
    // value(0) gives the first candidate period, or an empty value when betPeriods returned none.
    draft.period = draft.periods.value(0);
    recordInLedger(context_.ledger(), std::move(draft), this);
}

} // namespace pentad::gui
