/*
 * Builds the shared window of the value-list setting dialogs and its five concrete members. The
 * base lays out a head row, a checklist of values, tool buttons or a quick combo, an optional
 * range selector and an entry list with its buttons. Every widget action calls the model and then
 * refresh, which rewrites all widgets from the model. Members add head widgets in their
 * constructors, install a model with setModel and implement showHead. Their accessors static_cast
 * model() to their own model type, so they rely on the model they installed being that type.
 */
#include "gui/dialogs/value_list_dialog.h"

#include "gui/dialogs/dialog_parts.h"
#include "gui/widgets/digit_panel.h"
#include "gui/widgets/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pentad::gui {

using namespace pentad::dialogs;
using pentad::filter::SettingDialog;

using dialog_parts::button;
using dialog_parts::closeRow;

// The member installs its model only after this constructor runs, so build may connect lambdas
// that use model_ but must not call it.
ValueListDialog::ValueListDialog(SettingDialog dialog, const Tools& tools, QWidget* parent)
    : QDialog(parent) {
    setObjectName(pentad::filter::dialogClassName(dialog));
    setModal(true);
    build(tools);
}

void ValueListDialog::build(const Tools& tools) {
    auto* column = new QVBoxLayout(this);
    headRow_ = new QHBoxLayout;
    column->addLayout(headRow_);

    column->addWidget(new QLabel(QStringLiteral("条件设定："), this));
    checklist_ = new QListWidget(this);
    checklist_->setObjectName(QStringLiteral("chkListSum"));
    // Values flow in columns like a check list of four columns.
    checklist_->setFlow(QListView::LeftToRight);
    checklist_->setWrapping(true);
    checklist_->setResizeMode(QListView::Adjust);
    checklist_->setUniformItemSizes(true);
    // Wide enough for four columns of five-glyph labels: four times the width of a five-character
    // string, plus 80 pixels.
    checklist_->setMinimumWidth(
        checklist_->fontMetrics().horizontalAdvance(QStringLiteral("奇奇奇奇奇")) * 4 + 80);
    column->addWidget(checklist_, 1);
    // Check changes go to the model by row; itemChanged drops the ones that refresh itself makes.
    connect(checklist_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        itemChanged(checklist_->row(item), item->checkState() == Qt::Checked);
    });

    auto* toolsRow = new QHBoxLayout;
    const QString gap = tools.toolsSpacing;
    if (tools.quickCombo) {
        toolsRow->addWidget(new QLabel(QStringLiteral("快速操作："), this));
        auto* quick = new QComboBox(this);
        quick->setObjectName(QStringLiteral("cmbKX"));
        quick->addItems({QStringLiteral("选号"), QStringLiteral("全选"), QStringLiteral("清除"),
                         QStringLiteral("反选"), QStringLiteral("奇数"), QStringLiteral("偶数"),
                         QStringLiteral("0 路数"), QStringLiteral("1 路数"),
                         QStringLiteral("2 路数")});
        // The combo index is cast straight to QuickOperation, so the item order has to follow that
        // enum; the combo then goes back to its first item after each pick.
        connect(quick, &QComboBox::activated, this, [this, quick](int index) {
            model_->quickOperation(static_cast<QuickOperation>(index));
            quick->setCurrentIndex(0);
            refresh();
        });
        toolsRow->addWidget(quick);
    } else {
        // Without the combo there are three buttons with gap between their two characters: a gap
        // of " " gives 全 选, an empty gap gives 全选.
        const std::array<std::tuple<const char*, QString, QuickOperation>, 3> simple = {{
            {"cmdAll", QStringLiteral("全") + gap + QStringLiteral("选"), QuickOperation::All},
            {"cmdFan", QStringLiteral("反") + gap + QStringLiteral("选"), QuickOperation::Invert},
            {"cmdClear", QStringLiteral("清") + gap + QStringLiteral("空"), QuickOperation::Clear},
        }};
        for (const auto& [name, caption, op] : simple) {
            QPushButton* b = button(name, caption, this);
            // The loop's structured binding ends with each iteration, so op is copied into the
            // capture by value.
            connect(b, &QPushButton::clicked, this, [this, op = op] {
                model_->quickOperation(op);
                refresh();
            });
            toolsRow->addWidget(b);
        }
    }
    if (tools.range) {
        toolsRow->addSpacing(12);
        toolsRow->addWidget(new QLabel(QStringLiteral("范围选择："), this));
        from_ = new QComboBox(this);
        from_->setObjectName(QStringLiteral("cmbS1"));
        to_ = new QComboBox(this);
        to_->setObjectName(QStringLiteral("cmbS2"));
        toolsRow->addWidget(from_);
        toolsRow->addWidget(new QLabel(QStringLiteral("至"), this));
        toolsRow->addWidget(to_);
        QPushButton* select =
            button(tools.rangeButton.toLatin1().constData(), QStringLiteral("选中"), this);
        connect(select, &QPushButton::clicked, this, [this] {
            // Both range ends are read back as integers from the combo texts; text that is not
            // numeric reads as 0.
            model_->selectRange(from_->currentText().toInt(), to_->currentText().toInt());
            refresh();
        });
        toolsRow->addWidget(select);
    }
    toolsRow->addStretch(1);
    column->addLayout(toolsRow);

    auto* entryRow = new QHBoxLayout;
    entries_ = new QListWidget(this);
    entries_->setObjectName(QStringLiteral("lstSet"));
    connect(entries_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Hands the clicked row to the model's pick, then redraws everything from the model.
        model_->pick(entries_->row(item));
        refresh();
    });
    entryRow->addWidget(entries_, 1);
    auto* entryButtons = new QVBoxLayout;
    QPushButton* add = button("cmdAdd", QStringLiteral("添 加"), this);
    change_ = button("cmdChange", QStringLiteral("修改"), this);
    QPushButton* remove = button("cmdDelete", QStringLiteral("删 除"), this);
    QPushButton* reset = button("cmdReset", QStringLiteral("清 空"), this);
    // Add and change show the model's refusal, if it has one, before redrawing.
    connect(add, &QPushButton::clicked, this, [this] { report(model_->add()); });
    connect(change_, &QPushButton::clicked, this, [this] { report(model_->change()); });
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow is -1 when no entry is selected, and that value is passed to the model as it
        // is.
        model_->removeEntry(entries_->currentRow());
        refresh();
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        model_->clearEntries();
        refresh();
    });
    for (QPushButton* b : {add, change_, remove, reset})
        entryButtons->addWidget(b);
    entryButtons->addStretch(1);
    if (tools.legend)
        entryButtons->addWidget(
            new QLabel(QStringLiteral("注意：列表中的各条件为交集的关系。\n即当一个数满足所有列出的"
                                      "条件\n时才会被保留下来。"),
                       this));
    entryRow->addLayout(entryButtons);
    column->addLayout(entryRow, 1);

    column->addLayout(closeRow(this, QStringLiteral(" ")));
}

// Replacing the model drops the previous one; TfrmSum, TfrmJO and TfrmMWC install a fresh model of
// the requested kind on every edit.
void ValueListDialog::setModel(std::unique_ptr<EntryDialogModel> model) {
    model_ = std::move(model);
}

std::optional<QString> ValueListDialog::edit(const QString& title, const QString& fieldText) {
    setWindowTitle(title);
    // The field text is loaded into the model before the first refresh, so the window opens
    // showing it.
    model_->open(fieldText);
    refresh();
    // exec blocks until the dialog closes; any result other than Accepted returns nothing and
    // leaves the model's entries as they are.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QString text = model_->fieldText();
    // The text is read first, then the entries are cleared, so the long-lived dialog keeps none of
    // them after an accepted edit.
    model_->clearEntries();
    return text;
}

void ValueListDialog::report(const QString& refusal) {
    // An empty refusal means the model took the action; the window is redrawn either way.
    if (!refusal.isEmpty())
        Prompt::info(this, refusal);
    refresh();
}

void ValueListDialog::itemChanged(int row, bool checked) {
    // setCheckState in refresh fires itemChanged, and without this guard refresh would write every
    // state back into the model.
    if (!refreshing_)
        model_->setChecked(row, checked);
}

// Redraws in a fixed order, head, checklist, entries and then the change button, with refreshing_
// set throughout so that programmatic check changes are not fed back.
void ValueListDialog::refresh() {
    refreshing_ = true;
    showHead();
    const auto& items = model_->checklist();
    QStringList texts;
    for (const ChecklistItem& i : items)
        texts << i.text;
    // The items are rebuilt only when the value texts differ from those shown; otherwise only
    // their check states change, so items are not recreated on every click.
    if (texts != shownValues_) { // the list was rebuilt
        shownValues_ = texts;
        checklist_->clear();
        for (const QString& text : texts) {
            auto* item = new QListWidgetItem(text, checklist_);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        }
        // When the values change, the range combos are refilled and default to the span from the
        // first value to the last.
        if (from_) {
            from_->clear();
            from_->addItems(texts);
            to_->clear();
            to_->addItems(texts);
            to_->setCurrentIndex(to_->count() - 1);
        }
    }
    // Rows line up with the model's items, because the list holds exactly the texts just read from
    // them.
    for (int r = 0; r < checklist_->count(); ++r)
        checklist_->item(r)->setCheckState(
            items[static_cast<std::size_t>(r)].checked ? Qt::Checked : Qt::Unchecked);
    // The selected entry row is kept across the clear only if it still exists: with row 3 selected
    // among 4 entries, a removal leaves 3 rows, 3 is not below 3, and nothing is selected.
    const int current = entries_->currentRow();
    entries_->clear();
    entries_->addItems(model_->entries());
    if (current >= 0 && current < entries_->count())
        entries_->setCurrentRow(current);
    change_->setEnabled(model_->changeEnabled());
    refreshing_ = false;
}

// --- members with position boxes --------------------------------------------------------

PositionDialog::PositionDialog(SettingDialog dialog, const Tools& tools, const QString& label,
                               QWidget* parent)
    : ValueListDialog(dialog, tools, parent) {
    headRow()->addWidget(new QLabel(label, this));
    const std::array<const char*, 5> captions = {"个", "十", "百", "千", "万"};
    // Boxes are added from code 5 (万) down to 1 (个), so they read 万 千 百 十 个 from left to right,
    // while boxes_ stays indexed by code - 1.
    for (int code = 5; code >= 1; --code) {
        auto* box =
            new QCheckBox(QString::fromUtf8(captions[static_cast<std::size_t>(code - 1)]), this);
        box->setObjectName(QStringLiteral("chkSNo%1").arg(code));
        // clicked fires only on user clicks, not on setChecked, so showHead's updates do not loop
        // back into the model.
        connect(box, &QCheckBox::clicked, this, [this, code](bool on) {
            positions().setTicked(code, on);
            refresh();
        });
        boxes_[static_cast<std::size_t>(code - 1)] = box;
        headRow()->addWidget(box);
    }
    headRow()->addStretch(1);
}

PositionEntryModel& PositionDialog::positions() {
    // An unchecked cast, which relies on the model each member installs deriving from
    // PositionEntryModel.
    return static_cast<PositionEntryModel&>(model());
}

void PositionDialog::showHead() {
    for (int code = 1; code <= 5; ++code)
        boxes_[static_cast<std::size_t>(code - 1)]->setChecked(positions().ticked(code));
}

// TfrmSum gets the quick combo, the range selector with cmdSelect, spaced captions and the AND
// legend; its first SumKind::Sum model is replaced on every edit.
TfrmSum::TfrmSum(QWidget* parent)
    : PositionDialog(SettingDialog::Sum,
                     {true, true, QStringLiteral("cmdSelect"), QStringLiteral(" "), true},
                     QStringLiteral("位置设定："), parent) {
    setModel(std::make_unique<SumDialogModel>(pentad::filter::SumKind::Sum));
}

std::optional<QString> TfrmSum::edit(pentad::filter::SumKind kind, const QString& fieldText,
                                     const QString& title) {
    setModel(std::make_unique<SumDialogModel>(kind));
    // An empty title falls back to the kind's caption.
    return ValueListDialog::edit(title.isEmpty() ? SumDialogModel::caption(kind) : title,
                                 fieldText);
}

// TfrmJO has neither the quick combo nor the range selector, uses spaced tool captions and shows
// no legend.
TfrmJO::TfrmJO(QWidget* parent)
    : PositionDialog(SettingDialog::TypePattern, {false, false, {}, QStringLiteral(" ")},
                     QStringLiteral("位置设定："), parent) {
    setModel(std::make_unique<PatternDialogModel>(pentad::filter::TypePatternKind::Parity));
}

std::optional<QString> TfrmJO::edit(pentad::filter::TypePatternKind kind,
                                    const QString& fieldText) {
    setModel(std::make_unique<PatternDialogModel>(kind));
    return ValueListDialog::edit(PatternDialogModel::caption(kind), fieldText);
}

// TfrmMWC has the range selector and unspaced tool captions such as 全选.
TfrmMWC::TfrmMWC(QWidget* parent)
    : PositionDialog(SettingDialog::TwoPosition,
                     {false, true, QStringLiteral("cmdSelect"), QString()},
                     QStringLiteral("请选择两个位置："), parent) {
    setModel(std::make_unique<TwoPositionDialogModel>(pentad::filter::TwoPositionKind::Difference));
}

std::optional<QString> TfrmMWC::edit(pentad::filter::TwoPositionKind kind,
                                     const QString& fieldText) {
    setModel(std::make_unique<TwoPositionDialogModel>(kind));
    return ValueListDialog::edit(TwoPositionDialogModel::caption(kind), fieldText);
}

// --- TfrmADSum --------------------------------------------------------------------------

TfrmADSum::TfrmADSum(QWidget* parent)
    : ValueListDialog(SettingDialog::DigitSum, {false, false, {}, QString()}, parent) {
    setModel(std::make_unique<DigitSumDialogModel>());
    headRow()->addWidget(new QLabel(QStringLiteral("数字选择(实际是特殊和的扩展)："), this));
    // Ten DigitPanels for the digits 0 to 9; a click toggles that digit in the model and redraws.
    for (int d = 0; d < 10; ++d) {
        auto* pad = new DigitPanel(
            d,
            [this](int digit) {
                digits().toggle(digit);
                refresh();
            },
            this);
        pad->setObjectName(QStringLiteral("pnSB%1").arg(d));
        pads_[static_cast<std::size_t>(d)] = pad;
        headRow()->addWidget(pad);
    }
    headRow()->addStretch(1);
}

DigitSumDialogModel& TfrmADSum::digits() {
    return static_cast<DigitSumDialogModel&>(model());
}

std::optional<QString> TfrmADSum::edit(const QString& fieldText) {
    return ValueListDialog::edit(QStringLiteral("自定义数和"), fieldText);
}

void TfrmADSum::showHead() {
    // Each pad's chosen look follows the model's chosen(d) on every refresh.
    for (int d = 0; d < 10; ++d)
        pads_[static_cast<std::size_t>(d)]->setChosen(digits().chosen(d));
}

// --- TfrmTSH ----------------------------------------------------------------------------

TfrmTSH::TfrmTSH(QWidget* parent)
    : ValueListDialog(SettingDialog::Remainder,
                      {false, true, QStringLiteral("cmdQSelect"), QString()}, parent) {
    setModel(std::make_unique<RemainderDialogModel>());
    headRow()->addWidget(new QLabel(QStringLiteral("过滤类型："), this));
    divisors_ = new QComboBox(this);
    divisors_->setObjectName(QStringLiteral("cmbSetList"));
    divisors_->addItems(RemainderDialogModel::divisorNames());
    // The combo index is passed to the model as the divisor choice, and the range button here is
    // named cmdQSelect.
    connect(divisors_, &QComboBox::activated, this, [this](int index) {
        remainders().chooseDivisor(index);
        refresh();
    });
    headRow()->addWidget(divisors_);
    tolerant_ = new QCheckBox(QStringLiteral("容错"), this);
    tolerant_->setObjectName(QStringLiteral("chkWrong"));
    // This writes the model's tolerance without a refresh; showHead reads it back on the next one.
    connect(tolerant_, &QCheckBox::clicked, this,
            [this](bool on) { remainders().setTolerant(on); });
    headRow()->addWidget(tolerant_);
    headRow()->addStretch(1);
}

RemainderDialogModel& TfrmTSH::remainders() {
    return static_cast<RemainderDialogModel&>(model());
}

std::optional<QString> TfrmTSH::edit(const QString& fieldText) {
    return ValueListDialog::edit(QStringLiteral("除N余数设置"), fieldText);
}

void TfrmTSH::showHead() {
    // With no divisor chosen, index -1 leaves the combo showing no item.
    divisors_->setCurrentIndex(remainders().divisor().value_or(-1));
    tolerant_->setChecked(remainders().tolerant());
}

} // namespace pentad::gui
