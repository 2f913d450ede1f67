// The result side of the bet filter: the grid and its shades, the counts, the live count,
// the buttons, deleting rows and the random pick.

#include "gui/filter/filter_panel.h"

#include "core/filter/result_file.h"
#include "gui/filter/failure_legend.h"
#include "gui/filter/filter_pages.h"
#include "gui/filter/live_count.h"
#include "gui/filter/position_pad.h"
#include "gui/filter/result_model.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace pentad::gui {

namespace {

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    // The caption is a UTF-8 literal, the object name Latin-1.
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

QWidget* FilterPanel::buildResults() {
    auto* box = new QGroupBox(QStringLiteral(" 投注结果 "), this);
    auto* column = new QVBoxLayout(box);
    // The model belongs to the panel, not to the box.
    results_ = new ResultModel(this);
    tsGDSelectResult_ = new QTableView(box);
    tsGDSelectResult_->setObjectName(QStringLiteral("tsGDSelectResult"));
    tsGDSelectResult_->setModel(results_);
    tsGDSelectResult_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tsGDSelectResult_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tsGDSelectResult_->setTabKeyNavigation(false); // Tab goes on to the buttons
    tsGDSelectResult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tsGDSelectResult_->verticalHeader()->hide();
    // Fixed row heights keep 100,000 rows as quick as ten.
    tsGDSelectResult_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tsGDSelectResult_->verticalHeader()->setDefaultSectionSize(
        tsGDSelectResult_->fontMetrics().height() + 4);
    tsGDSelectResult_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tsGDSelectResult_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(tsGDSelectResult_);
    popup->setObjectName(QStringLiteral("popMnuSelect"));
    QAction* remove = popup->addAction(QStringLiteral("删除 (&D)"));
    remove->setObjectName(QStringLiteral("pmnuDelete"));
    remove->setShortcut(QKeySequence::Delete);
    // With WidgetShortcut the Delete key acts only while the grid has the focus.
    remove->setShortcutContext(Qt::WidgetShortcut);
    tsGDSelectResult_->addAction(remove); // the Delete key on the grid
    connect(remove, &QAction::triggered, this, &FilterPanel::pmnuDeleteClick);
    connect(tsGDSelectResult_, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) {
                // The position arrives in viewport coordinates, so it is mapped from the viewport,
                // not the table.
                popup->popup(tsGDSelectResult_->viewport()->mapToGlobal(at));
            });
    column->addWidget(tsGDSelectResult_, 1);
    column->addWidget(failureLegend(box));

    auto* counts = new QGridLayout;
    // The live count takes rows 0 and 1, so the count and cost labels start at row 2.
    buildLiveCount(counts, box);
    // Both labels read "0" until showCount first runs.
    labSCount_ = new QLabel(QStringLiteral("0"), box);
    labSCount_->setObjectName(QStringLiteral("labSCount"));
    labSCost_ = new QLabel(QStringLiteral("0"), box);
    labSCost_->setObjectName(QStringLiteral("labSCost"));
    for (QLabel* l : {labSCount_, labSCost_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(new QLabel(QStringLiteral("过滤结果："), box), 2, 0);
    counts->addWidget(labSCount_, 2, 1);
    counts->addWidget(new QLabel(QStringLiteral("注"), box), 2, 2);
    counts->addWidget(new QLabel(QStringLiteral("投注金额："), box), 3, 0);
    counts->addWidget(labSCost_, 3, 1);
    counts->addWidget(new QLabel(QStringLiteral("元"), box), 3, 2);
    counts->setColumnStretch(1, 1);
    column->addLayout(counts);

    auto* buttons = new QGridLayout;
    QPushButton* select = button("cmdSelect", "投注", box);
    select->setDefault(true);
    QPushButton* saveResult = button("cmdSaveResult", "保存投注", box);
    QPushButton* saveFilter = button("cmdSaveFlt", "保存过滤", box);
    QPushButton* openFilter = button("cmdOpenFlt", "打开过滤", box);
    QPushButton* clear = button("cmdClear", "重置过滤", box);
    QPushButton* random = button("cmdRandom", "随机生成", box);
    QPushButton* steps = button("cmdSteps", "条件统计", box);
    txtSRandomC_ = new QSpinBox(box);
    txtSRandomC_->setObjectName(QStringLiteral("txtSRandomC"));
    // One to 999 bets per random pick, ten by default.
    txtSRandomC_->setRange(1, 999);
    txtSRandomC_->setValue(10);
    // Two to a row in the narrow column, so the filter pages keep the width and the result
    // grid the height.
    const std::array<std::array<QWidget*, 2>, 4> grid = {
        {{select, steps}, {saveResult, saveFilter}, {openFilter, clear}, {random, txtSRandomC_}}};
    for (int row = 0; row < static_cast<int>(grid.size()); ++row)
        for (int c = 0; c < 2; ++c)
            buttons->addWidget(grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)],
                               row, c);
    chkSRandomResults_ = new QCheckBox(QStringLiteral("从过滤结果中选"), box);
    chkSRandomResults_->setObjectName(QStringLiteral("chkSRandomResults"));
    chkSRandomResults_->setToolTip(QStringLiteral("随机生成时从当前的过滤结果中随机选出注数"));
    // Restored from the settings, and written back on every toggle.
    chkSRandomResults_->setChecked(context().settings().randomFromResults());
    connect(chkSRandomResults_, &QCheckBox::toggled, this,
            [this](bool on) { context().settings().setRandomFromResults(on); });
    // The box spans both columns of the row below the four button rows.
    buttons->addWidget(chkSRandomResults_, static_cast<int>(grid.size()), 0, 1, 2);
    column->addLayout(buttons);
    connect(select, &QPushButton::clicked, this, &FilterPanel::cmdSelectClick);
    connect(saveResult, &QPushButton::clicked, this, &FilterPanel::cmdSaveResultClick);
    connect(saveFilter, &QPushButton::clicked, this, &FilterPanel::cmdSaveFltClick);
    connect(openFilter, &QPushButton::clicked, this, &FilterPanel::cmdOpenFltClick);
    connect(clear, &QPushButton::clicked, this, &FilterPanel::cmdClearClick);
    connect(random, &QPushButton::clicked, this, &FilterPanel::cmdRandomClick);
    connect(steps, &QPushButton::clicked, this, &FilterPanel::munStepsClick);
    // As wide as the count labels need, the rest goes to the filter pages.
    box->setFixedWidth(
        box->fontMetrics().horizontalAdvance(QStringLiteral("投注金额：2000000 元")) + 60);
    return box;
}

// Needs pages_, pads_, chkSResult_ and results_ already made: buildSplitter runs before
// buildResults, and buildResults creates results_ before calling this.
void FilterPanel::buildLiveCount(QGridLayout* counts, QWidget* box) {
    chkLiveCount_ = new QCheckBox(QStringLiteral("实时计数"), box);
    chkLiveCount_->setObjectName(QStringLiteral("chkLiveCount"));
    chkLiveCount_->setToolTip(QStringLiteral("修改条件后自动计算过滤结果的注数，不改变投注结果"));
    chkLiveCount_->setChecked(context().settings().liveCount());
    labLiveCount_ = new QLabel(box);
    labLiveCount_->setObjectName(QStringLiteral("labLiveCount"));
    labLiveCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(chkLiveCount_, 0, 0, 1, 3);
    counts->addWidget(labLiveCount_, 1, 0, 1, 3);

    // The live count pulls a fresh request through this lambda whenever it counts.
    liveCount_ = new LiveCount([this] { return request(); }, this);
    connect(liveCount_, &LiveCount::counted, labLiveCount_, &QLabel::setText);
    connect(chkLiveCount_, &QCheckBox::toggled, this, [this](bool on) {
        context().settings().setLiveCount(on);
        liveCount_->setEnabled(on);
    });
    // Every input that changes request() signals the live count: page conditions, each pad's text
    // and the 根据结果 box.
    connect(pages_, &FilterPages::conditionsChanged, liveCount_, &LiveCount::changed);
    for (PositionPad* pad : pads_)
        connect(pad->field(), &QLineEdit::textChanged, liveCount_, &LiveCount::changed);
    connect(chkSResult_, &QCheckBox::toggled, liveCount_, &LiveCount::changed);
    // The results are the candidates of 根据结果.
    connect(results_, &QAbstractItemModel::modelReset, this, [this] {
        if (chkSResult_->isChecked())
            liveCount_->changed();
    });
}

void FilterPanel::showCount() {
    labSCount_->setText(QString::number(results_->rowCount()));
    // Two yuan per bet, computed in long long: 100,000 bets give 200000.
    labSCost_->setText(QString::number(2LL * results_->rowCount()));
}

bool FilterPanel::mayReplaceResults() {
    return results_->rowCount() == 0 ||
           Prompt::confirm(this, QStringLiteral("当前的投注结果将被替换，是否继续？"));
}

void FilterPanel::cmdRandomClick() {
    const bool fromResults = chkSRandomResults_->isChecked();
    // With no results there is nothing to pick from, so this refuses before asking about
    // replacement.
    if (fromResults && results_->rowCount() == 0) {
        Prompt::info(this, QStringLiteral("当前没有过滤结果，无法从中随机选号。"));
        return;
    }
    if (!mayReplaceResults())
        return;
    const int count = txtSRandomC_->value();
    // The pick from the results reads the current bets before setBets replaces them.
    results_->setBets(fromResults ? filter::randomFromResults(results_->bets(), count)
                                  : filter::randomBets(count));
    showCount();
}

void FilterPanel::pmnuDeleteClick() {
    std::vector<int> rows;
    // Collects the fully selected rows.
    for (const QModelIndex& selected : tsGDSelectResult_->selectionModel()->selectedRows())
        rows.push_back(selected.row());
    // Without a selected row the current row is used; with neither, nothing happens.
    if (rows.empty() && tsGDSelectResult_->currentIndex().isValid())
        rows.push_back(tsGDSelectResult_->currentIndex().row());
    if (rows.empty())
        return;
    // One row gets the singular question, more rows the question with their count.
    const QString question =
        rows.size() == 1 ? QStringLiteral("您真的要删除该条记录吗？？")
                         : QStringLiteral("您真的要删除选中的 %1 条记录吗？").arg(rows.size());
    if (!Prompt::confirm(this, question))
        return;
    // The count and cost labels follow the removal.
    results_->removeBets(std::move(rows));
    showCount();
}

} // namespace pentad::gui
