// The window of the intersection tool: its lists, its operation and its result.

#include "overlap/overlap_window.h"

#include "gui/dialogs/dialog_parts.h"
#include "overlap/bet_list_model.h"
#include "overlap/overlap_model.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::overlap {

using gui::dialog_parts::button;

namespace {

// Builds a read-only table view with whole-row selection over the given model; both grids of the
// window use it.
QTableView* grid(const char* name, QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false); // Tab goes on to the buttons
    // Fixed row heights keep 100,000 rows as quick as ten.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font height plus 4 pixels, so a 17-pixel font gives 21-pixel rows.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    return view;
}

// One radio button's data: the mode it stands for, its object name, its caption, and the
// explanation shown beside it.
struct ModeRadio {
    filter::OverlapMode mode;
    const char* name;
    QString caption;
    QString meaning;
};

} // namespace

// The settings object is opened from paths.settingsFile. The window is a splitter with the lists
// on the left, and the operation box over the result on the right.
OverlapWindow::OverlapWindow(const app::DataPaths& paths, QWidget* parent)
    : QWidget(parent), paths_(paths), settings_(paths.settingsFile) {
    setObjectName(QStringLiteral("frmOverlap"));
    setWindowTitle(QStringLiteral("交集运算"));
    setAcceptDrops(true);
    // Both models must exist before buildLists and buildResult run, because grid() attaches them
    // to the views.
    lists_ = new BetListModel(this);
    result_ = new OverlapModel(this);

    auto* columns = new QSplitter(Qt::Horizontal, this);
    // Neither side of the splitter can be dragged shut.
    columns->setChildrenCollapsible(false);
    columns->addWidget(buildLists());
    auto* right = new QWidget(columns);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(buildOperation());
    rightColumn->addWidget(buildResult(), 1);
    columns->addWidget(right);
    // Spare width is shared 3:2 in favour of the lists.
    columns->setStretchFactor(0, 3);
    columns->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columns);

    // Each add, remove, move or clear in the model reaches listsChanged through this signal.
    connect(lists_, &BetListModel::listsChanged, this, &OverlapWindow::listsChanged);
    resize(900, 600);
    // Runs once for the empty list, so the result side is filled before any file is added.
    recompute();
}

QWidget* OverlapWindow::buildLists() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* files = new QGroupBox(QStringLiteral(" 结果文件（可把文件拖到窗口中） "), column);
    auto* filesLayout = new QHBoxLayout(files);
    lstFiles_ = grid("lstFiles", lists_, files);
    // The name column takes the spare width, and the count column sizes itself to its digits.
    lstFiles_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstFiles_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Room for a usual file name beside its count, however narrow the window.
    lstFiles_->setMinimumWidth(
        lstFiles_->fontMetrics().horizontalAdvance(QStringLiteral("第二个方案的结果.txt  100000")) +
        40);
    auto* remove = new QAction(QStringLiteral("移除"), lstFiles_);
    remove->setShortcut(QKeySequence::Delete);
    // WidgetShortcut makes Delete act only while the list has focus; in the paste box, Delete
    // still edits text.
    remove->setShortcutContext(Qt::WidgetShortcut);
    lstFiles_->addAction(remove); // the Delete key on the list
    connect(remove, &QAction::triggered, this, &OverlapWindow::cmdRemoveClick);
    filesLayout->addWidget(lstFiles_, 1);

    auto* buttons = new QVBoxLayout;
    QPushButton* add = button("cmdAddFiles", QStringLiteral("添加文件(&A)..."), files);
    QPushButton* removeButton = button("cmdRemove", QStringLiteral("移除(&R)"), files);
    QPushButton* up = button("cmdUp", QStringLiteral("上移(&U)"), files);
    QPushButton* down = button("cmdDown", QStringLiteral("下移(&N)"), files);
    QPushButton* clear = button("cmdClear", QStringLiteral("清空(&L)"), files);
    for (QPushButton* b : {add, removeButton, up, down, clear})
        buttons->addWidget(b);
    buttons->addStretch(1);
    filesLayout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &OverlapWindow::cmdAddFilesClick);
    connect(removeButton, &QPushButton::clicked, this, &OverlapWindow::cmdRemoveClick);
    // Up and down move a row by one place; BetListModel::move refuses a move past either end.
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(+1); });
    connect(clear, &QPushButton::clicked, this, &OverlapWindow::cmdClearClick);
    // The file list and the paste box share the column height 3:2.
    layout->addWidget(files, 3);

    auto* paste = new QGroupBox(QStringLiteral(" 粘贴号码 "), column);
    auto* pasteLayout = new QVBoxLayout(paste);
    txtPaste_ = new QPlainTextEdit(paste);
    txtPaste_->setObjectName(QStringLiteral("txtPaste"));
    // Tab leaves the text box instead of typing a tab character.
    txtPaste_->setTabChangesFocus(true);
    // Drops land on the viewport of a scroll area, so the filter is installed there rather than on
    // the editor itself.
    txtPaste_->viewport()->installEventFilter(this); // files dropped on it join the list
    txtPaste_->setPlaceholderText(
        QStringLiteral("在此粘贴含投注号码的文本，每个五位数字算一注，然后加入列表"));
    pasteLayout->addWidget(txtPaste_, 1);
    auto* pasteButtons = new QHBoxLayout;
    pasteButtons->addStretch(1);
    QPushButton* addText = button("cmdAddText", QStringLiteral("加入列表(&T)"), paste);
    pasteButtons->addWidget(addText);
    pasteLayout->addLayout(pasteButtons);
    connect(addText, &QPushButton::clicked, this, &OverlapWindow::cmdAddTextClick);
    layout->addWidget(paste, 2);
    return column;
}

QWidget* OverlapWindow::buildOperation() {
    using filter::OverlapMode;
    auto* box = new QGroupBox(QStringLiteral(" 运算 "), this);
    auto* layout = new QGridLayout(box);
    modes_ = new QButtonGroup(box);
    // The rows of the grid follow the order of this array.
    const ModeRadio radios[] = {
        {OverlapMode::All, "rdoAll", QStringLiteral("交集"), QStringLiteral("在每个文件中")},
        {OverlapMode::Any, "rdoAny", QStringLiteral("并集"), QStringLiteral("在任一文件中")},
        {OverlapMode::FirstOnly, "rdoDiff", QStringLiteral("差集"),
         QStringLiteral("在第一个文件中，不在其他文件中")},
        {OverlapMode::AtLeast, "rdoAtLeast", QStringLiteral("至少出现 K 次"),
         QStringLiteral("在至少 K 个文件中")},
    };
    int row = 0;
    for (const ModeRadio& r : radios) {
        auto* radio = new QRadioButton(r.caption, box);
        radio->setObjectName(QString::fromLatin1(r.name));
        // Each button's id is its OverlapMode value, so the checked id converts straight back to a
        // mode.
        modes_->addButton(radio, static_cast<int>(r.mode));
        auto* meaning = new QLabel(r.meaning, box);
        // The placeholder colour dims the explanations beside the captions.
        meaning->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(radio, row, 0);
        layout->addWidget(meaning, row, 1);
        ++row;
    }
    // This is checked before idToggled is connected below, so it triggers no recompute.
    modes_->button(static_cast<int>(OverlapMode::All))->setChecked(true);

    auto* kRow = new QHBoxLayout;
    auto* kLabel = new QLabel(QStringLiteral("K 值(&K)："), box);
    txtAtLeast_ = new QSpinBox(box);
    txtAtLeast_->setObjectName(QStringLiteral("txtAtLeast"));
    // K starts disabled, with the range 1 to 1.
    txtAtLeast_->setRange(1, 1);
    txtAtLeast_->setEnabled(false);
    kLabel->setBuddy(txtAtLeast_);
    kRow->addSpacing(20);
    kRow->addWidget(kLabel);
    kRow->addWidget(txtAtLeast_);
    kRow->addStretch(1);
    layout->addLayout(kRow, row, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(modes_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled fires both for the button turned off and for the one turned on; only the
        // second acts, so each switch recomputes once.
        if (!on)
            return;
        // The K box is enabled only while "至少出现 K 次" is chosen.
        txtAtLeast_->setEnabled(id == static_cast<int>(OverlapMode::AtLeast));
        recompute();
    });
    // Any change of K recomputes, whether it comes from typing, the arrows or a change of range.
    connect(txtAtLeast_, &QSpinBox::valueChanged, this, &OverlapWindow::recompute);
    return box;
}

QWidget* OverlapWindow::buildResult() {
    auto* box = new QGroupBox(QStringLiteral(" 运算结果 "), this);
    auto* layout = new QVBoxLayout(box);
    tsResult_ = grid("tsResult", result_, box);
    // With sorting enabled, header clicks call OverlapModel::sort. The initial column 0 ascending
    // matches the model's default.
    tsResult_->setSortingEnabled(true);
    tsResult_->sortByColumn(0, Qt::AscendingOrder);
    tsResult_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tsResult_->horizontalHeader()->setToolTip(QStringLiteral("点击列标题排序"));
    // The minimum height is eight rows plus the header.
    tsResult_->setMinimumHeight(tsResult_->verticalHeader()->defaultSectionSize() * 8 +
                                tsResult_->horizontalHeader()->sizeHint().height());
    layout->addWidget(tsResult_, 1);

    auto* counts = new QGridLayout;
    labCount_ = new QLabel(box);
    labCount_->setObjectName(QStringLiteral("labCount"));
    labCost_ = new QLabel(box);
    labCost_->setObjectName(QStringLiteral("labCost"));
    for (QLabel* l : {labCount_, labCost_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(new QLabel(QStringLiteral("运算结果："), box), 0, 0);
    counts->addWidget(labCount_, 0, 1);
    counts->addWidget(new QLabel(QStringLiteral("注"), box), 0, 2);
    counts->addWidget(new QLabel(QStringLiteral("投注金额："), box), 1, 0);
    counts->addWidget(labCost_, 1, 1);
    counts->addWidget(new QLabel(QStringLiteral("元"), box), 1, 2);
    // The number column takes the spare width, so the unit labels stay at the right edge.
    counts->setColumnStretch(1, 1);
    layout->addLayout(counts);

    auto* saveRow = new QHBoxLayout;
    auto* periodLabel = new QLabel(QStringLiteral("投注期号(&P)："), box);
    txtPeriod_ = new QLineEdit(box);
    txtPeriod_->setObjectName(QStringLiteral("txtPeriod"));
    // Accepts up to seven digits, including an empty field: "1234567" is allowed, "12a" is
    // refused.
    txtPeriod_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,7}")), txtPeriod_));
    txtPeriod_->setPlaceholderText(QStringLiteral("七位数字"));
    txtPeriod_->setToolTip(QStringLiteral("保存为报告格式（.rtf）时写在文件头"));
    // Wide enough for seven "0" digits plus 24 pixels for the frame.
    txtPeriod_->setMaximumWidth(
        txtPeriod_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 7 + 24);
    periodLabel->setBuddy(txtPeriod_);
    QPushButton* save = button("cmdSave", QStringLiteral("保存结果(&S)"), box);
    saveRow->addWidget(periodLabel);
    saveRow->addWidget(txtPeriod_);
    saveRow->addStretch(1);
    saveRow->addWidget(save);
    layout->addLayout(saveRow);
    // The save button runs cmdSaveClick.
    connect(save, &QPushButton::clicked, this, &OverlapWindow::cmdSaveClick);
    return box;
}

} // namespace pentad::overlap
