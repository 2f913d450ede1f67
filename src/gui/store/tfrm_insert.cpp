/*
 * Edits the stored draws through two pages of one stacked widget, the one in front chosen by
 * setMode before showing. On the insert page a start period fills kInsertRows grid rows with the
 * periods after it, whose digits are typed in and passed to insertRows. On the change page a
 * stored period is picked and its digits shown, then corrected by correctDraw or removed by
 * removeDraw. showEvent rebuilds the current page each time, and changed_ and periodsRemoved_
 * gather what happened in one showing so done emits drawsChanged at most once per close.
 */
#include "gui/store/tfrm_insert.h"

#include "core/store/draw_entry.h"
#include "core/store/draw_store.h"
#include "gui/store/period_combo.h"
#include "gui/widgets/button_row.h"
#include "gui/widgets/digit_fields.h"
#include "gui/widgets/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

const QString kOk = QStringLiteral("确 定");
const QString kCancel = QStringLiteral("取 消");

QString digitsText(const store::Draw& draw) {
    // Five digits with leading zeros, so a draw whose number is 123 reads "00123".
    return QStringLiteral("%1").arg(draw.number(), 5, 10, QLatin1Char('0'));
}

} // namespace

TfrmInsert::TfrmInsert(store::DrawStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("TfrmInsert"));
    pages_ = new QStackedWidget(this);
    pnInsert_ = buildInsertPage();
    pnChange_ = buildChangePage();
    pages_->addWidget(pnInsert_);
    pages_->addWidget(pnChange_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    // With a fixed size constraint the dialog follows the size hint of the page in front, which
    // setMode depends on when it switches pages.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMode(Mode::Insert);
}

QWidget* TfrmInsert::buildInsertPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnInsert"));
    auto* form = new QFormLayout;
    cmbItemNo_ = new QComboBox(page);
    cmbItemNo_->setObjectName(QStringLiteral("cmbItemNo"));
    cmbItemNo_->setEditable(true);
    // NoInsert keeps a typed period out of the list; the typed text reaches cmbItemNoChange
    // through currentTextChanged.
    cmbItemNo_->setInsertPolicy(QComboBox::NoInsert);
    limitToDigits(cmbItemNo_->lineEdit(), 7);
    connect(cmbItemNo_, &QComboBox::currentTextChanged, this, &TfrmInsert::cmbItemNoChange);
    form->addRow(QStringLiteral("期号设置："), cmbItemNo_);

    tsGrid1_ = new QTableWidget(store::kInsertRows, 2, page);
    tsGrid1_->setObjectName(QStringLiteral("tsGrid1"));
    tsGrid1_->setHorizontalHeaderLabels({QStringLiteral("期号"), QStringLiteral("号码")});
    tsGrid1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of the font height plus 6 pixels give every row the same height, which the fixed
    // grid size below depends on.
    tsGrid1_->verticalHeader()->setDefaultSectionSize(tsGrid1_->fontMetrics().height() + 6);
    tsGrid1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tsGrid1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tsGrid1_->setItemDelegateForColumn(1, new DigitCellDelegate(5, tsGrid1_));
    tsGrid1_->setColumnWidth(0, 80);
    tsGrid1_->setColumnWidth(1, 69);
    tsGrid1_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed);
    // Across: the vertical header, the column widths 80 and 69, the always-on scroll bar and both
    // frames. Down: the header plus exactly kInsertRows rows and both frames. Every row shows with
    // no spare space.
    tsGrid1_->setFixedSize(
        tsGrid1_->verticalHeader()->sizeHint().width() + 80 + 69 +
            tsGrid1_->verticalScrollBar()->sizeHint().width() + 2 * tsGrid1_->frameWidth(),
        tsGrid1_->horizontalHeader()->sizeHint().height() +
            store::kInsertRows * tsGrid1_->verticalHeader()->defaultSectionSize() +
            2 * tsGrid1_->frameWidth());

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(tsGrid1_);
    layout->addLayout(
        buttonRow(this, {"cmdInOK", kOk, "cmdInCancel", kCancel}, [this] { cmdInOKClick(); }));
    return page;
}

QWidget* TfrmInsert::buildChangePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnChange"));
    auto* form = new QFormLayout;
    cmbChange2_ = new PeriodCombo(page);
    cmbChange2_->setObjectName(QStringLiteral("cmbChange2"));
    connect(cmbChange2_, &QComboBox::currentIndexChanged, this, &TfrmInsert::cmbChange2Change);
    form->addRow(QStringLiteral("期号设置："), cmbChange2_);
    txtChange1_ = new QLineEdit(page);
    txtChange1_->setObjectName(QStringLiteral("txtChange1"));
    txtChange1_->setReadOnly(true);
    form->addRow(QStringLiteral("原有号码："), txtChange1_);
    txtChange2_ = new QLineEdit(page);
    txtChange2_->setObjectName(QStringLiteral("txtChange2"));
    limitToDigits(txtChange2_, 5);
    form->addRow(QStringLiteral("新设号码："), txtChange2_);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addStretch(1);
    QHBoxLayout* buttons =
        buttonRow(this, {"cmdChOK", kOk, "cmdChCancel", kCancel}, [this] { cmdChOKClick(); });
    // At the left, apart from 确定: a draw typed wrongly can be taken back.
    auto* cmdChDelete = new QPushButton(QStringLiteral("删除"), page);
    cmdChDelete->setObjectName(QStringLiteral("cmdChDelete"));
    // Auto default off keeps this button from becoming the default button that Enter presses.
    cmdChDelete->setAutoDefault(false);
    connect(cmdChDelete, &QPushButton::clicked, this, &TfrmInsert::cmdChDeleteClick);
    buttons->insertWidget(0, cmdChDelete);
    buttons->insertSpacing(1, cmdChDelete->sizeHint().width() / 2);
    layout->addLayout(buttons);
    return page;
}

void TfrmInsert::setMode(Mode mode) {
    mode_ = mode;
    const bool insert = mode == Mode::Insert;
    setWindowTitle(insert ? QStringLiteral("号码输入") : QStringLiteral("号码修改"));
    pages_->setCurrentWidget(insert ? pnInsert_ : pnChange_);
    // The dialog takes the size of the page in front, not of the larger one.
    for (QWidget* page : {pnInsert_, pnChange_}) {
        const auto policy =
            page == pages_->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(policy, policy);
    }
    adjustSize();
}

// FormShow: a fresh page of the mode.
void TfrmInsert::showEvent(QShowEvent* event) {
    // Both flags start fresh for each showing, since done reports only what happened in it.
    changed_ = false;
    periodsRemoved_ = false;
    if (mode_ == Mode::Insert) {
        // Blocked so that clearing and refilling the list does not call cmbItemNoChange; the rows
        // are filled once from the whole candidate list below.
        const QSignalBlocker quiet(cmbItemNo_);
        const QList<int> candidates = store::insertCandidates(store_.newestPeriod());
        cmbItemNo_->clear();
        for (int period : candidates)
            cmbItemNo_->addItem(QString::number(period));
        cmbItemNo_->setCurrentIndex(0);
        fillRows(store::insertRowPeriods(candidates));
    } else {
        fillChangePeriods();
    }
    QDialog::showEvent(event);
}

// Every stored period, oldest first, the newest chosen.
void TfrmInsert::fillChangePeriods() {
    const QSignalBlocker quiet(cmbChange2_);
    cmbChange2_->clear();
    cmbChange2_->addItems(store_.periodTextsOldestFirst());
    // The last row is the newest period. The signal is blocked, so cmbChange2Change is called by
    // hand once to show that draw's digits.
    cmbChange2_->setCurrentIndex(cmbChange2_->count() - 1);
    cmbChange2Change();
}

void TfrmInsert::fillRows(const QList<int>& periods) {
    for (int row = 0; row < store::kInsertRows; ++row) {
        // periods must hold at least kInsertRows entries. Column 0 items are only enabled, so a
        // period can be read but not edited or selected; column 1 starts empty for the typed
        // digits.
        auto* period = new QTableWidgetItem(QString::number(periods[row]));
        period->setFlags(Qt::ItemIsEnabled);
        period->setTextAlignment(Qt::AlignCenter);
        tsGrid1_->setItem(row, 0, period);
        auto* number = new QTableWidgetItem;
        number->setTextAlignment(Qt::AlignCenter);
        tsGrid1_->setItem(row, 1, number);
    }
}

// Another start period, picked or typed: the rows follow it in steps of one.
void TfrmInsert::cmbItemNoChange(const QString& text) {
    // Text that gives no period leaves the rows as they are.
    if (const auto period = store::periodFromText(text))
        fillRows(store::insertRowPeriods(*period));
}

void TfrmInsert::cmdInOKClick() {
    // Set before the attempt, so the main window rereads the draws on close even if insertRows
    // stores nothing.
    changed_ = true;
    std::vector<store::EntryRow> rows;
    for (int row = 0; row < store::kInsertRows; ++row)
        rows.push_back(
            {tsGrid1_->item(row, 0)->text().toInt(), tsGrid1_->item(row, 1)->text().trimmed()});
    const store::EntryResult result =
        store::insertRows(store_, rows, [this](const QString& missing) {
            return Prompt::confirm(this, missing + QStringLiteral("，是否继续？"));
        });
    if (!result.message.isEmpty())
        Prompt::info(this, result.message);
}

void TfrmInsert::cmbChange2Change() {
    // A period the store does not hold shows empty original digits; the new digits field is
    // cleared whenever the period changes.
    const auto at = store_.indexOf(cmbChange2_->currentText().toInt());
    txtChange1_->setText(at ? digitsText(store_.newestFirst()[*at]) : QString());
    txtChange2_->clear();
}

void TfrmInsert::cmdChOKClick() {
    // The field takes at most five digits, so this refuses any shorter entry, empty included.
    if (txtChange2_->text().size() != 5) {
        Prompt::info(this, QStringLiteral("请正确的输入您要修改的号码。"));
        return;
    }
    changed_ = true;
    Prompt::info(this,
                 store::correctDraw(store_, cmbChange2_->currentText().toInt(), txtChange2_->text())
                     .message);
}

void TfrmInsert::cmdChDeleteClick() {
    const int period = cmbChange2_->currentText().toInt();
    // Confirmation is asked only for a stored period; for one the store does not hold, removeDraw
    // is called without asking and its message is shown.
    if (const auto at = store_.indexOf(period);
        at && !Prompt::confirm(this, QStringLiteral("确实要删除第 %1 期（号码 %2）吗？")
                                         .arg(period)
                                         .arg(digitsText(store_.newestFirst()[*at]))))
        return;
    changed_ = true;
    const store::EntryResult result = store::removeDraw(store_, period);
    // Once any removal changes the store, the flag stays set for the rest of the showing.
    periodsRemoved_ = periodsRemoved_ || result.changed;
    Prompt::info(this, result.message);
    // The removed period must leave the list; refilling selects the newest period again.
    if (result.changed)
        fillChangePeriods();
}

// FormClose: the main window reads the draws again once, after all saves of this showing.
void TfrmInsert::done(int result) {
    QDialog::done(result);
    // exchange clears changed_ so the signal goes out once. Insert mode always reports changed
    // periods; change mode does so only when a removal went through.
    if (std::exchange(changed_, false))
        Q_EMIT drawsChanged(mode_ == Mode::Insert || periodsRemoved_);
}

} // namespace pentad::gui
