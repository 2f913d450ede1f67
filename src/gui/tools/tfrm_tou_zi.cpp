/*
 * Collects a bet plan's inputs, computes the plan and shows it as a table. buildInputs makes the
 * lists and spin boxes, each started from a default BetPlanInput and bounded by its range.
 * cmdCaculateClick checks that the needed texts are filled in, builds the input, keeps the result
 * in plan_ and fills the grid, and cmdPrintClick previews the plan_ kept. The two yield radio
 * buttons choose one percentage for the whole run or one for each half, and rdoSY1Click enables
 * only the lists the chosen way uses.
 */
#include "gui/tools/tfrm_tou_zi.h"

#include "core/tools/bet_plan.h"
#include "gui/widgets/digit_fields.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_model.h"
#include "gui/widgets/table_print.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace pentad::gui {

namespace {

// An editable list of numbers. Typing takes as many digits as the largest number of `range`
// has, which is never fewer than the longest item has: an item chosen is taken whole.
QComboBox* numberList(const char* name, const QList<int>& values, tools::IntRange range,
                      int current, QWidget* parent) {
    // Every offered value must lie in range; Q_ASSERT checks this only in debug builds.
    Q_ASSERT(std::ranges::all_of(values, [range](int v) { return range.contains(v); }));
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // The digit limit is the character count of range.max, so a range ending at 2000 allows four
    // digits.
    limitToDigits(list->lineEdit(), static_cast<int>(QString::number(range.max).size()));
    for (int value : values)
        list->addItem(QString::number(value));
    // On an editable list this sets the edit text, so current need not be one of the values.
    list->setCurrentText(QString::number(current));
    return list;
}

QSpinBox* spin(const char* name, tools::IntRange range, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(range.min, range.max);
    box->setValue(value);
    return box;
}

// "单 选：" and the field after it.
QWidget* singleChoice(QWidget* field, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("单 选："), row));
    layout->addWidget(field, 1);
    return row;
}

} // namespace

TfrmTouZi::TfrmTouZi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmTouZi"));
    setWindowTitle(QStringLiteral("倍投计算"));
    model_ = new TableModel(this);
    tsGrid_ = new QTableView(this);
    tsGrid_->setObjectName(QStringLiteral("tsGrid"));
    tsGrid_->setModel(model_);
    tsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tsGrid_->verticalHeader()->hide();
    tsGrid_->verticalHeader()->setDefaultSectionSize(tsGrid_->fontMetrics().height() + 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildInputs());
    layout->addWidget(tsGrid_, 1);
    // A default plan gives the grid its columns before anything is calculated.
    model_->setTable(tools::betPlanTable({}));
    applyColumns(tsGrid_, model_->table());
    resize(640, 480);
}

QWidget* TfrmTouZi::buildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    const tools::BetPlanInput defaults;
    QList<int> periods;
    for (int n = 1; n <= 30; ++n)
        periods << n;
    cmbCQS_ = numberList("cmbCQS", periods, tools::kPeriodsRange, defaults.periods, inputs);
    txtTZZS1_ = spin("txtTZZS1", tools::kBetsRange, defaults.bets, inputs);
    txtTZBS1_ = spin("txtTZBS1", tools::kStartMultipleRange, defaults.startMultiple, inputs);
    txtTZJJ1_ = spin("txtTZJJ1", tools::kPrizeRange, defaults.prize, inputs);
    const std::pair<const char*, QWidget*> columns[] = {
        {"投入期数：", cmbCQS_},
        {"投入注数：", singleChoice(txtTZZS1_, inputs)},
        {"起始倍数：", singleChoice(txtTZBS1_, inputs)},
        {"单注奖金：", singleChoice(txtTZJJ1_, inputs)}};
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(new QLabel(QString::fromUtf8(columns[c].first), inputs), 0, c);
        grid->addWidget(columns[c].second, 1, c);
    }

    rdoSY1_ = new QRadioButton(QStringLiteral("全程收益率："), inputs);
    rdoSY1_->setObjectName(QStringLiteral("rdoSY1"));
    rdoSY2_ = new QRadioButton(QStringLiteral("分段"), inputs);
    rdoSY2_->setObjectName(QStringLiteral("rdoSY2"));
    cmbCSY1_ = numberList(
        "cmbCSY1",
        QList<int>{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300, 400, 500, 1000, 2000},
        tools::kPercentRange, defaults.percent, inputs);
    cmbCSY2_ = numberList(
        "cmbCSY2",
        QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300, 400, 500, 1000, 2000},
        tools::kPercentRange, 100, inputs);
    cmbCSY3_ = numberList(
        "cmbCSY3",
        QList<int>{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300, 400, 500, 1000},
        tools::kPercentRange, 50, inputs);
    auto* yield = new QHBoxLayout;
    const auto percentSign = [inputs] { return new QLabel(QStringLiteral("%"), inputs); };
    yield->addWidget(new QLabel(QStringLiteral("预期收益："), inputs));
    yield->addWidget(rdoSY1_);
    yield->addWidget(cmbCSY1_);
    yield->addWidget(percentSign());
    yield->addSpacing(16);
    yield->addWidget(rdoSY2_);
    yield->addWidget(new QLabel(QStringLiteral("前半程："), inputs));
    yield->addWidget(cmbCSY2_);
    yield->addWidget(percentSign());
    yield->addWidget(new QLabel(QStringLiteral("后半程："), inputs));
    yield->addWidget(cmbCSY3_);
    yield->addWidget(percentSign());
    yield->addStretch(1);
    grid->addLayout(yield, 2, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Both buttons share one loop; auto default off keeps either from becoming the default button
    // that Enter presses.
    for (const auto& [name, caption, handler] :
         {std::tuple{"cmdCaculate", "计算", &TfrmTouZi::cmdCaculateClick},
          std::tuple{"cmdPrint", "打印", &TfrmTouZi::cmdPrintClick}}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), inputs);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 3, 0, 1, 4);

    // Connected before setChecked(true), so the first toggle runs rdoSY1Click and sets the lists'
    // enabled state at start. The two buttons share a parent and are exclusive, so checking rdoSY2
    // unchecks rdoSY1 and runs the same slot.
    connect(rdoSY1_, &QRadioButton::toggled, this, &TfrmTouZi::rdoSY1Click);
    rdoSY1_->setChecked(true);
    return inputs;
}

// rdoSY1Click and rdoSY2Click: only the chosen way's percentages can be edited.
void TfrmTouZi::rdoSY1Click() {
    const bool whole = rdoSY1_->isChecked();
    cmbCSY1_->setEnabled(whole);
    cmbCSY2_->setEnabled(!whole);
    cmbCSY3_->setEnabled(!whole);
}

void TfrmTouZi::cmdCaculateClick() {
    // Empty texts are refused before toInt, which would read them as 0.
    if (cmbCQS_->currentText().isEmpty()) {
        Prompt::info(this, QStringLiteral("请输入投注的期数。"));
        return;
    }
    const bool halves = rdoSY2_->isChecked();
    // With halves the first percentage comes from cmbCSY2 and the second from cmbCSY3; otherwise
    // only cmbCSY1 counts and secondHalfPercent keeps its default.
    const QString first = (halves ? cmbCSY2_ : cmbCSY1_)->currentText();
    if (first.isEmpty() || (halves && cmbCSY3_->currentText().isEmpty())) {
        Prompt::info(this, QStringLiteral("请输入预期收益率。"));
        return;
    }
    tools::BetPlanInput input;
    input.periods = cmbCQS_->currentText().toInt();
    input.bets = txtTZZS1_->value();
    input.startMultiple = txtTZBS1_->value();
    input.prize = txtTZJJ1_->value();
    input.percent = first.toInt();
    if (halves)
        input.secondHalfPercent = cmbCSY3_->currentText().toInt();
    // plan_ is kept for printing and replaced by each calculation.
    plan_ = tools::computeBetPlan(input);
    analysis::Table table = tools::betPlanTable(plan_);
    // The grid has a row for every period asked for; an impossible scheme leaves one empty row.
    table.resizeRows(plan_.end == tools::BetPlanEnd::Infeasible ? 1 : input.periods);
    model_->setTable(std::move(table));
    applyColumns(tsGrid_, model_->table());
    // A message is shown only for the plan ends betPlanMessage gives text for.
    if (const QString message = tools::betPlanMessage(plan_.end); !message.isEmpty())
        Prompt::info(this, message);
}

// The printout holds the periods planned, without the empty rows of a plan that stopped early.
void TfrmTouZi::cmdPrintClick() {
    // The table is built again from plan_, so before any calculation it is the default plan's.
    previewTable(this, tools::betPlanTable(plan_), windowTitle(), QString(), print::kPlanFoot);
}

} // namespace pentad::gui
