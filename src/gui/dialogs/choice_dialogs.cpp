/*
 * Builds three setting dialogs over core models: a wrapping checklist of fixed choices, a grid of
 * class signs per position that are multiplied out into a list of items, and a free-text box. The
 * first two are made for one opening by a static function that runs the dialog modally and returns
 * the model's field text only when it is accepted. Their widgets write each change straight into
 * the model, and a redraw method copies the model back after every button. The free-text dialog is
 * long-lived and is refilled at each edit call.
 */
#include "gui/dialogs/choice_dialogs.h"

#include "gui/dialogs/dialog_parts.h"
#include "gui/widgets/prompt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pentad::gui {

using namespace pentad::dialogs;
using pentad::filter::SettingDialog;

using dialog_parts::button;
using dialog_parts::closeRow;

// --- TfrmWX and TfrmSDZX ----------------------------------------------------------------

ChoiceListDialog::ChoiceListDialog(QWidget* parent, SettingDialog dialog, const QString& listName,
                                   const QString& title, QStringList items,
                                   const QString& fieldText)
    : QDialog(parent), model_(std::move(items)) {
    // The dialog's object name comes from its kind; the list gets the separate name passed in,
    // chkListSum or chkList.
    setObjectName(pentad::filter::dialogClassName(dialog));
    setWindowTitle(title);
    // The model reads the saved field text before any item exists, so the show call at the end of
    // construction ticks the saved choices.
    model_.open(fieldText);
    auto* column = new QVBoxLayout(this);
    auto* type = new QLabel(title, this);
    type->setObjectName(QStringLiteral("labType"));
    column->addWidget(type);
    list_ = new QListWidget(this);
    list_->setObjectName(listName);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    // The list is made wide enough for four copies of a sample text plus 100 pixels, and at least
    // 200 pixels high.
    list_->setMinimumSize(
        list_->fontMetrics().horizontalAdvance(QStringLiteral("0小0中5大")) * 4 + 100, 200);
    // Every item is user-checkable and enabled but not selectable; its check state is set later by
    // show.
    for (const QString& item : model_.items())
        (new QListWidgetItem(item, list_))->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    // Each tick the user makes reaches the model by row; show blocks this signal so its own
    // updates do not loop back.
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        model_.setChecked(list_->row(item), item->checkState() == Qt::Checked);
    });
    column->addWidget(list_, 1);
    auto* tools = new QHBoxLayout;
    // Each tool button pairs an object name with a model member function; a click runs that
    // function on the model and then redraws the ticks.
    const std::array<std::pair<const char*, void (ChoiceListModel::*)()>, 3> ops = {
        {{"cmdAll", &ChoiceListModel::checkAll},
         {"cmdFan", &ChoiceListModel::invert},
         {"cmdClear", &ChoiceListModel::clear}}};
    const std::array<QString, 3> captions = {QStringLiteral("全 选"), QStringLiteral("反 选"),
                                             QStringLiteral("清 空")};
    for (std::size_t i = 0; i < ops.size(); ++i) {
        QPushButton* b = button(ops[i].first, captions[i], this);
        connect(b, &QPushButton::clicked, this, [this, op = ops[i].second] {
            (model_.*op)();
            // This show is the class's own and hides QWidget::show, so here and in the constructor
            // it only refreshes the ticks; the window appears through exec.
            show();
        });
        tools->addWidget(b);
    }
    tools->addStretch(1);
    column->addLayout(tools);
    column->addLayout(closeRow(this, QStringLiteral(" ")));
    show();
}

void ChoiceListDialog::show() {
    // itemChanged is blocked while states are rewritten, so setChecked is not called back once for
    // every row.
    const QSignalBlocker quiet(list_);
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setCheckState(model_.checked(i) ? Qt::Checked : Qt::Unchecked);
}

std::optional<QString> ChoiceListDialog::editValues(QWidget* parent, pentad::filter::ValueKind kind,
                                                    const QString& fieldText) {
    ChoiceListDialog d(parent, SettingDialog::ValueChoice, QStringLiteral("chkListSum"),
                       valueChoicesCaption(kind), valueChoices(kind), fieldText);
    // The dialog lives on the stack, so its model is read after exec returns and before it is
    // destroyed; a rejected dialog gives nullopt.
    return d.exec() == QDialog::Accepted ? std::optional(d.model_.fieldText()) : std::nullopt;
}

std::optional<QString> ChoiceListDialog::editGroups(QWidget* parent,
                                                    pentad::filter::GroupFormKind kind,
                                                    const QString& fieldText) {
    ChoiceListDialog d(parent, SettingDialog::GroupForm, QStringLiteral("chkList"),
                       groupChoicesCaption(kind), groupChoices(kind), fieldText);
    return d.exec() == QDialog::Accepted ? std::optional(d.model_.fieldText()) : std::nullopt;
}

// --- Tfrm012 ----------------------------------------------------------------------------

namespace {

// The panel of the class signs: its name part and caption.
std::pair<QString, QString> signPanel(pentad::filter::PatternProductKind kind) {
    using pentad::filter::PatternProductKind;
    // Maps the kind to the suffix used in widget names and to the panel caption; any other value
    // gives two empty strings.
    switch (kind) {
    case PatternProductKind::Size3:
        return {QStringLiteral("DZX"), QStringLiteral(" 单选大中小设置 ")};
    case PatternProductKind::Neighbour:
        return {QStringLiteral("LGC"), QStringLiteral(" 单选邻孤传设置 ")};
    case PatternProductKind::Repeat:
        return {QStringLiteral("FGZ"), QStringLiteral(" 单选复隔中设置 ")};
    }
    return {};
}

} // namespace

Tfrm012::Tfrm012(QWidget* parent, pentad::filter::PatternProductKind kind, const QString& fieldText)
    : QDialog(parent), model_(kind) {
    setObjectName(pentad::filter::dialogClassName(SettingDialog::PatternProduct));
    setWindowTitle(PatternProductModel::caption(kind));
    model_.open(fieldText);
    const auto [panel, panelCaption] = signPanel(kind);
    auto* column = new QVBoxLayout(this);
    auto* box = new QGroupBox(panelCaption, this);
    box->setObjectName(QStringLiteral("pn") + panel);
    auto* grid = new QGridLayout(box);
    const std::array<std::pair<char, const char*>, 5> rows = {
        {{'W', "万位："}, {'Q', "千位："}, {'B', "百位："}, {'S', "十位："}, {'G', "个位："}}};
    std::vector<QCheckBox*> boxes;
    // Five position rows, each with a label and three checkboxes captioned from the model's first
    // three signs, so the model must hold at least three.
    for (int p = 0; p < 5; ++p) {
        grid->addWidget(
            new QLabel(QString::fromUtf8(rows[static_cast<std::size_t>(p)].second), box), p, 0);
        for (int s = 0; s < 3; ++s) {
            auto* sign = new QCheckBox(model_.signs()[static_cast<std::size_t>(s)], box);
            // Names join panel, position letter and sign index: kind Size3, row 0 and sign 2 give
            // chkDZXW2.
            sign->setObjectName(QStringLiteral("chk%1%2%3")
                                    .arg(panel)
                                    .arg(QLatin1Char(rows[static_cast<std::size_t>(p)].first))
                                    .arg(s));
            connect(sign, &QCheckBox::toggled, this,
                    [this, p, s](bool on) { model_.setTicked(p, s, on); });
            grid->addWidget(sign, p, s + 1);
            boxes.push_back(sign);
        }
    }
    QPushButton* reset =
        button(("cmd" + panel.toStdString() + "Reset").c_str(), QStringLiteral("重置"), box);
    // Reset unchecks every box through setChecked, so each box that was ticked emits toggled and
    // clears its tick in the model too; for Size3 the button is named cmdDZXReset.
    connect(reset, &QPushButton::clicked, this, [boxes] {
        for (QCheckBox* b : boxes)
            b->setChecked(false);
    });
    grid->addWidget(reset, 5, 3);
    column->addWidget(box);

    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstS"));
    row->addWidget(list_, 1);
    auto* buttons = new QVBoxLayout;
    QPushButton* add = button("cmdAdd", QStringLiteral("添加"), this);
    QPushButton* remove = button("cmdDelete", QStringLiteral("删除"), this);
    QPushButton* clear = button("cmdClear", QStringLiteral("清空"), this);
    connect(add, &QPushButton::clicked, this, [this] {
        // add returns an empty string when it accepts the current ticks; otherwise its text is
        // shown to the user. The list is redrawn either way.
        if (const QString refusal = model_.add(); !refusal.isEmpty())
            Prompt::info(this, refusal);
        showItems();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow is -1 when nothing is selected; the model receives that value unchanged.
        model_.removeItem(list_->currentRow());
        showItems();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        model_.clearItems();
        showItems();
    });
    for (QPushButton* b : {add, remove, clear})
        buttons->addWidget(b);
    buttons->addStretch(1);
    row->addLayout(buttons);
    column->addLayout(row, 1);
    column->addLayout(closeRow(this, QString()));
    showItems();
}

void Tfrm012::showItems() {
    list_->clear();
    list_->addItems(model_.items());
}

std::optional<QString> Tfrm012::edit(QWidget* parent, pentad::filter::PatternProductKind kind,
                                     const QString& fieldText) {
    Tfrm012 d(parent, kind, fieldText);
    return d.exec() == QDialog::Accepted ? std::optional(d.model_.fieldText()) : std::nullopt;
}

// --- TfrmLvP3 ---------------------------------------------------------------------------

TfrmLvP3::TfrmLvP3(QWidget* parent) : QDialog(parent) {
    setObjectName(pentad::filter::dialogClassName(SettingDialog::FrontThree));
    setWindowTitle(QStringLiteral("排列3排除"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("滤除包含以下排列3号码的号码："), this));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("txtP3"));
    column->addWidget(memo_, 1);
    column->addLayout(closeRow(this, QStringLiteral(" ")));
}

// The same dialog is reused, so the box is refilled with the given text before each run; edits
// made before a cancel stay in the box but are not returned.
std::optional<QString> TfrmLvP3::edit(const QString& fieldText) {
    memo_->setPlainText(fieldText);
    return exec() == QDialog::Accepted ? std::optional(memo_->toPlainText()) : std::nullopt;
}

} // namespace pentad::gui
