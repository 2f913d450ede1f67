/*
 * Builds the cold-state search panel: four condition rows, each a tick box and a threshold field
 * seeded from defaultCoolConditions, then the Cool range bar with relabelled captions and the
 * confirm button, and below them the result grid. The grid starts with an empty table that has the
 * search columns, so its headings show before any search. Confirm reads each row's tick and text,
 * takes the draws of the chosen range newest first, and passes them to searchColdItems, then shows
 * either its table or its message. Printing offers only the whole list.
 */
#include "gui/analysis/cold_panel.h"

#include "core/analysis/cold_search.h"
#include "gui/analysis/grid_print.h"
#include "gui/analysis/report_grid.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_model.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

ColdPanel::ColdPanel(PanelContext& context, QWidget* parent)
    : Panel(context, parent), model_(new TableModel(this)) {
    tsCoolGD_ = makeReportGrid(this, QStringLiteral("tsCoolGD"), model_, 16);
    // An empty table with the search's columns gives the grid its headings before the first
    // search.
    model_->setTable(analysis::Table(analysis::coldSearchColumns()));
    applyColumns(tsCoolGD_, model_->table());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(makeConditions());
    layout->addWidget(tsCoolGD_, 1);
}

QWidget* ColdPanel::makeConditions() {
    auto* group = new QGroupBox(QStringLiteral(" 特征冷态搜索条件设置 "), this);
    group->setObjectName(QStringLiteral("grpCoolTZ"));
    auto* grid = new QGridLayout(group);
    const analysis::CoolConditions defaults = analysis::defaultCoolConditions();
    const char* const captions[] = {"条件1：", "条件2：", "条件3：", "条件4："};
    // Each label is split around its threshold field, which sits in the label's gap.
    const char* const before[] = {
        "理论概率>=", "概率偏差<=", "本期遗漏/最大遗漏>=", "本期遗漏/平均遗漏>="};
    const char* const after[] = {"%", "%", "", ""};
    for (int i = 0; i < 4; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Each condition takes four grid columns (box, leading label, field, trailing label), two
        // conditions to a row. For example, i = 3 gives row 1 and col 4, so it fills columns 4 to
        // 7 of row 1. This leaves row 2 for the range bar across columns 0 to 7 and the button in
        // column 8.
        const int row = i / 2;
        const int col = i % 2 * 4;
        chkCoolIF_[i] = new QCheckBox(QString::fromUtf8(captions[i]), group);
        chkCoolIF_[i]->setObjectName(QStringLiteral("chkCoolIF%1").arg(i + 1));
        chkCoolIF_[i]->setChecked(defaults[at].ticked);
        txtCoolIF_[i] = new QLineEdit(defaults[at].text, group);
        txtCoolIF_[i]->setObjectName(QStringLiteral("txtCoolIF%1").arg(i + 1));
        // Thresholds are limited to five characters; the text is passed to the search as typed,
        // without conversion here.
        txtCoolIF_[i]->setMaxLength(5);
        txtCoolIF_[i]->setFixedWidth(48);
        grid->addWidget(chkCoolIF_[i], row, col);
        grid->addWidget(new QLabel(QString::fromUtf8(before[i]), group), row, col + 1);
        grid->addWidget(txtCoolIF_[i], row, col + 2);
        grid->addWidget(new QLabel(QString::fromUtf8(after[i]), group), row, col + 3);
    }
    // The deviation threshold is shown but cannot be changed.
    txtCoolIF_[1]->setEnabled(false);

    QWidget* range = context().selectors().makeBar(store::RangePair::Cool, group);
    const QList<QLabel*> rangeLabels = range->findChildren<QLabel*>();
    // The first two labels found in the bar are taken as its start and end captions and renamed to
    // suit this panel.
    rangeLabels.value(0)->setText(QStringLiteral("起始："));
    rangeLabels.value(1)->setText(QStringLiteral("终止："));
    grid->addWidget(range, 2, 0, 1, 8);
    auto* cmdCSBegin = new QPushButton(QStringLiteral("确 定"), group);
    cmdCSBegin->setObjectName(QStringLiteral("cmdCSBegin"));
    connect(cmdCSBegin, &QPushButton::clicked, this, &ColdPanel::cmdCSBeginClick);
    grid->addWidget(cmdCSBegin, 2, 8, Qt::AlignRight);
    // Giving column 8 the stretch lets the extra width gather there, where the right-aligned
    // button sits.
    grid->setColumnStretch(8, 1);
    return group;
}

void ColdPanel::cmdCSBeginClick() {
    analysis::CoolConditions conditions;
    for (int i = 0; i < 4; ++i)
        conditions[static_cast<std::size_t>(i)] = {chkCoolIF_[i]->isChecked(),
                                                   txtCoolIF_[i]->text()};
    const auto range = chosenRange(store::RangePair::Cool);
    // If the store holds draws but no range is chosen, the search does not run. With an empty
    // store it runs on an empty draw list, and the core's message, if any, is shown.
    if (!range && !context().store().isEmpty())
        return;
    std::vector<store::Draw> draws;
    if (range)
        draws = context().store().range(range->from, range->to, store::Order::NewestFirst);
    QString message;
    auto table = analysis::searchColdItems(draws, conditions, &message);
    // When the search gives no table, its message is shown and the previous results stay in the
    // grid.
    if (!table) {
        Prompt::info(this, message);
        return;
    }
    model_->setTable(std::move(*table));
    applyColumns(tsCoolGD_, model_->table());
}

std::optional<TableToSave> ColdPanel::tableToSave() const {
    return TableToSave{model_->table(), QStringLiteral("保存冷态查询表格")};
}

// The search lists every row it found; only the whole list is printed.
std::optional<PrintTarget> ColdPanel::printTarget(PrintScope scope) const {
    // Any scope other than AllRecords gives no print target, which matches offersPrint in the
    // class.
    if (scope != PrintScope::AllRecords)
        return std::nullopt;
    return gridPrint(*tsCoolGD_, model_->table(), scope, QStringLiteral("冷态查询"));
}

} // namespace pentad::gui
