/*
 * Shows the bet ledger. Each refresh copies every record from LedgerAccess into records_ and
 * rebuilds the period, scheme and comparison lists from them. select() then filters records_ into
 * shown_, which feeds the grid, the totals line and the chart. The ledger's changed signal drives
 * refresh, so the window follows added, removed or settled records while keeping any chosen range
 * and scheme that are still listed. The row buttons read the record at the grid's current row in
 * shown_, so shown_ has to stay in the grid's row order. The comparison tab runs
 * compareWithBacktest over all records and the store's draws, with the wait window shown during
 * the call.
 */
#include "gui/ledger/ledger_window.h"

#include "core/ledger/backtest_comparison.h"
#include "core/ledger/ledger_chart.h"
#include "core/ledger/ledger_table.h"
#include "core/store/draw_store.h"
#include "gui/chart/chart_view.h"
#include "gui/ledger/ledger_access.h"
#include "gui/panels/panel_context.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/status_windows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace pentad::gui {

namespace {

// The first entry of the scheme list. select() treats index 0 as no scheme filter, so this text is
// never compared with the name of a recorded scheme.
const QString kAllSchemes = QStringLiteral("全部方案");

// Auto-default is off so that pressing Enter in the dialog, for example after typing a prize, does
// not click one of these buttons, such as the delete button.
QPushButton* plainButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Lists `items` in `box`, keeping the entry chosen before when it is still listed.
void relist(QComboBox* box, const QStringList& items, int fallback) {
    // Signals are blocked so that clearing and refilling the list fires no currentIndexChanged.
    // Without this, select() or the range corrections would run on half-filled lists; callers run
    // select() once after every list is filled. Example: with "105" chosen and items
    // "101,105,110", index 1 stays chosen. With "099" chosen, the fallback is used, and a fallback
    // of -1 leaves nothing chosen.
    const QSignalBlocker quiet(box);
    const QString chosen = box->currentText();
    box->clear();
    box->addItems(items);
    const int kept = box->findText(chosen);
    box->setCurrentIndex(kept >= 0 ? kept : fallback);
}

} // namespace

// Builds the choice row, the totals line and the three tabs. Signals are connected only after
// every widget exists, and refresh() then fills the lists and shows the first selection.
TfrmLedger::TfrmLedger(PanelContext& context, LedgerTargets targets, QWidget* parent)
    : QDialog(parent), context_(context), ledger_(context.ledger()), targets_(std::move(targets)),
      periods_(QStringLiteral("cboLedger"), this) {
    setObjectName(QStringLiteral("TfrmLedger"));
    setWindowTitle(QStringLiteral("投注记录"));
    auto* column = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    periods_.addTo(choices);
    choices->addSpacing(12);
    choices->addWidget(new QLabel(QStringLiteral("方案："), this));
    cmbScheme_ = new QComboBox(this);
    cmbScheme_->setObjectName(QStringLiteral("cmbLedgerScheme"));
    cmbScheme_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choices->addWidget(cmbScheme_);
    choices->addSpacing(12);
    choices->addWidget(new QLabel(QStringLiteral("单注奖金："), this));
    txtPrize_ = prizeField(QStringLiteral("txtLedgerPrize"), this);
    choices->addWidget(txtPrize_);
    choices->addStretch(1);
    column->addLayout(choices);
    labTotals_ = new QLabel(this);
    labTotals_->setObjectName(QStringLiteral("labLedgerTotals"));
    column->addWidget(labTotals_);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabLedger"));
    tabs->addTab(buildRecords(), QStringLiteral("投注记录"));
    auto* chartPage = new QWidget(tabs);
    auto* chartColumn = new QVBoxLayout(chartPage);
    chart_ = new ChartView(QStringLiteral("chartLedger"), chartPage);
    chartColumn->addWidget(chart_, 1);
    chartColumn->addWidget(
        new QLabel(QStringLiteral("蓝线为各期开奖后的累计盈亏，红色标记为中奖的期。"), chartPage));
    tabs->addTab(chartPage, QStringLiteral("累计盈亏"));
    tabs->addTab(buildComparison(), QStringLiteral("回测对照"));
    column->addWidget(tabs, 1);

    // Any change to the ledger rebuilds the window from the ledger's records.
    connect(&ledger_, &LedgerAccess::changed, this, &TfrmLedger::refresh);
    // Choosing a start may also push the end to the last period. The end box is blocked while it
    // moves so that its own handler does not run and correct the start again, and select() runs
    // only once.
    connect(periods_.from, &QComboBox::currentIndexChanged, this, [this] {
        if (store::correctionAfterStartChange(periods_.from->currentText(),
                                              periods_.to->currentText()) ==
            store::RangeCorrection::EndToLast) {
            const QSignalBlocker quiet(periods_.to);
            periods_.to->setCurrentIndex(periods_.to->count() - 1);
        }
        select();
    });
    // The mirror of the start handler: a moved end may reset the start to the first period, with
    // the start box blocked for the same reason.
    connect(periods_.to, &QComboBox::currentIndexChanged, this, [this] {
        if (store::correctionAfterEndChange(periods_.from->currentText(),
                                            periods_.to->currentText()) ==
            store::RangeCorrection::StartToFirst) {
            const QSignalBlocker quiet(periods_.from);
            periods_.from->setCurrentIndex(0);
        }
        select();
    });
    connect(cmbScheme_, &QComboBox::currentIndexChanged, this, &TfrmLedger::select);
    // editingFinished rather than valueChanged, so the prize is checked and written once per edit
    // and not on every keystroke or arrow step.
    connect(txtPrize_, &QSpinBox::editingFinished, this, &TfrmLedger::prizeEdited);
    refresh();
    // Wide enough for every column, but never beyond the screen.
    resize(QSize(980, 600).boundedTo(screen()->availableSize()));
}

QWidget* TfrmLedger::buildRecords() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    grid_ = new TableSection(QStringLiteral("gdLedger"), QStringLiteral("投注记录"), page);
    column->addWidget(grid_, 1);
    auto* actions = new QHBoxLayout;
    QPushButton* openBets =
        plainButton("cmdLedgerOpenBets", QStringLiteral("在投注过滤中打开投注"), page);
    QPushButton* openScheme =
        plainButton("cmdLedgerOpenScheme", QStringLiteral("在投注过滤中打开方案"), page);
    QPushButton* remove = plainButton("cmdLedgerDelete", QStringLiteral("删除记录"), page);
    actions->addWidget(openBets);
    actions->addWidget(openScheme);
    actions->addWidget(remove);
    actions->addStretch(1);
    column->addLayout(actions);
    connect(openBets, &QPushButton::clicked, this, &TfrmLedger::cmdLedgerOpenBetsClick);
    connect(openScheme, &QPushButton::clicked, this, &TfrmLedger::cmdLedgerOpenSchemeClick);
    connect(remove, &QPushButton::clicked, this, &TfrmLedger::cmdLedgerDeleteClick);
    return page;
}

QWidget* TfrmLedger::buildComparison() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("方案："), page));
    cmbCompareScheme_ = new QComboBox(page);
    cmbCompareScheme_->setObjectName(QStringLiteral("cmbLedgerCompareScheme"));
    cmbCompareScheme_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(cmbCompareScheme_);
    QPushButton* compare = plainButton("cmdLedgerCompare", QStringLiteral("对照回测"), page);
    row->addWidget(compare);
    row->addStretch(1);
    column->addLayout(row);
    labCompareNote_ = new QLabel(page);
    labCompareNote_->setObjectName(QStringLiteral("labLedgerCompareNote"));
    labCompareNote_->setWordWrap(true);
    column->addWidget(labCompareNote_);
    compared_ =
        new TableSection(QStringLiteral("gdLedgerCompare"), QStringLiteral("回测对照"), page);
    column->addWidget(compared_, 1);
    connect(compare, &QPushButton::clicked, this, &TfrmLedger::cmdLedgerCompareClick);
    return page;
}

// A null store gives an empty record list, so the lists and grid empty out instead of keeping
// stale rows. fillLists must run before select because select reads the boxes it fills.
void TfrmLedger::refresh() {
    const ledger::LedgerStore* store = ledger_.ledger(this);
    records_ = store ? store->records() : std::vector<ledger::LedgerRecord>{};
    {
        // The field is set with signals blocked, so showing the ledger's prize is not taken as an
        // edit by the user.
        const QSignalBlocker quiet(txtPrize_);
        txtPrize_->setValue(ledger_.prize());
    }
    fillLists();
    select();
}

// Only consecutive equal periods collapse. For example, records of periods 101, 101, 102 list
// "101" and "102", so each period appears once only while records_ keeps equal periods together.
// The start falls back to the first period and the end to the last, which is -1 when there are no
// records.
void TfrmLedger::fillLists() {
    QStringList periods;
    for (const ledger::LedgerRecord& r : records_)
        if (periods.isEmpty() || periods.back() != QString::number(r.period))
            periods << QString::number(r.period);
    relist(periods_.from, periods, 0);
    relist(periods_.to, periods, static_cast<int>(periods.size()) - 1);
    const QStringList names = ledger::schemeNames(records_);
    relist(cmbScheme_, QStringList{kAllSchemes} + names, 0);
    // The comparison starts at the scheme recorded last.
    const auto latest = std::max_element(
        records_.begin(), records_.end(),
        [](const ledger::LedgerRecord& a, const ledger::LedgerRecord& b) { return a.id < b.id; });
    relist(cmbCompareScheme_, names,
           latest == records_.end() ? -1 : static_cast<int>(names.indexOf(latest->schemeName)));
}

// Range bounds come from the period boxes' text. shown_ is replaced before the grid so that row
// numbers in the grid index shown_ directly, as currentRecord relies on.
void TfrmLedger::select() {
    ledger::LedgerSelection selection;
    selection.from = store::periodOfText(periods_.from->currentText());
    selection.to = store::periodOfText(periods_.to->currentText());
    if (cmbScheme_->currentIndex() > 0)
        selection.scheme = cmbScheme_->currentText();
    shown_ = ledger::selectRecords(records_, selection);
    grid_->setTable(ledger::ledgerTable(shown_));
    labTotals_->setText(ledger::totalsText(ledger::totalsOf(shown_)));
    chart_->display(ledger::ledgerChart(shown_));
}

// editingFinished also fires when focus leaves without a change, so an unchanged value writes
// nothing. A prize that checkedPrize rejects is not written either.
void TfrmLedger::prizeEdited() {
    if (txtPrize_->value() == ledger_.prize())
        return;
    if (const auto prize = checkedPrize(txtPrize_))
        ledger_.setPrize(*prize, this);
}

// The current index has row -1 when no cell is current. The bounds check keeps the returned
// pointer inside shown_, and that pointer holds only until the next select() replaces shown_.
const ledger::LedgerRecord* TfrmLedger::currentRecord() const {
    const int row = grid_->grid()->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(shown_.size()))
        return nullptr;
    return &shown_[static_cast<std::size_t>(row)];
}

const ledger::LedgerRecord* TfrmLedger::chosenRecord() {
    const ledger::LedgerRecord* r = currentRecord();
    if (!r)
        Prompt::info(this, QStringLiteral("请先在表格中选择一条投注记录。"));
    return r;
}

void TfrmLedger::cmdLedgerOpenBetsClick() {
    if (const ledger::LedgerRecord* r = chosenRecord())
        targets_.openBets(r->bets);
}

void TfrmLedger::cmdLedgerOpenSchemeClick() {
    const ledger::LedgerRecord* r = chosenRecord();
    if (!r)
        return;
    if (const auto scheme = ledger::schemeOf(*r))
        targets_.openScheme(*scheme, r->schemeName);
    else
        Prompt::info(this, QStringLiteral("这条记录没有保存过滤条件（记入的是结果文件）。"));
}

// The id is taken before the ledger changes, because r points into shown_ and a refresh after the
// removal replaces shown_.
void TfrmLedger::cmdLedgerDeleteClick() {
    const ledger::LedgerRecord* r = chosenRecord();
    if (!r)
        return;
    const qint64 id = r->id;
    if (Prompt::confirm(this,
                        QStringLiteral("您真的要删除编号为 %1 的投注记录（第 %2 期，方案“%3”）吗？")
                            .arg(id)
                            .arg(r->period)
                            .arg(r->schemeName)))
        ledger_.remove(id, this);
}

// An empty comparison list means there are no scheme names, which means no records. The comparison
// runs on this thread, so the wait window covers it and is hidden afterwards. A refusal leaves the
// table empty, with the note giving the reason.
void TfrmLedger::cmdLedgerCompareClick() {
    if (cmbCompareScheme_->count() == 0) {
        Prompt::info(this, QStringLiteral("还没有投注记录。"));
        return;
    }
    TfrmWait& wait = context_.wait();
    wait.showOver();
    const ledger::BacktestComparison comparison = ledger::compareWithBacktest(
        records_, cmbCompareScheme_->currentText(), context_.store().newestFirst());
    wait.hide();
    labCompareNote_->setText(ledger::comparisonNote(comparison));
    compared_->setTable(comparison.refusal.isEmpty() ? ledger::comparisonTable(comparison)
                                                     : analysis::Table());
}

} // namespace pentad::gui
