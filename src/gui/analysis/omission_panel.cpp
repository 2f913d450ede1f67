/*
 * Builds the omission panel: the grid tsYL with a right-click sort menu and clickable headings,
 * and a settings column with the Omission range bar, the view radios and a note. The current sort
 * kind in YLSortKind_ is shared by the menu, the heading clicks, buildView and the sort indicator.
 * A non-default kind re-sorts the shown table through SortYLGrid, while the default kind rebuilds
 * the checked view. Each build passes the kind to buildOmissionReport, so a newly chosen view
 * keeps the sort, and the heading indicator is refreshed after every sort and every successful
 * build.
 */
#include "gui/analysis/omission_panel.h"

#include "gui/analysis/grid_print.h"
#include "gui/analysis/report_grid.h"
#include "gui/analysis/view_radio_pages.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/table_model.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

using analysis::YLSortKind;

OmissionPanel::OmissionPanel(PanelContext& context, QWidget* parent)
    : ReportPanel(context, parent), model_(new TableModel(this)) {
    tsYL_ = makeReportGrid(this, QStringLiteral("tsYL"), model_, 18);
    QMenu* popMnuYL = makeSortMenu();
    tsYL_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tsYL_, &QWidget::customContextMenuRequested, this,
            [this, popMnuYL](QPoint at) { popMnuYL->popup(tsYL_->viewport()->mapToGlobal(at)); });
    tsYL_->horizontalHeader()->setSectionsClickable(true);
    connect(tsYL_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &OmissionPanel::headingClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tsYL_, 1);
    layout->addWidget(makeSettingsColumn());
    // radios_ exists only once makeSettingsColumn has run above; the panel opens on view 68.
    radios_->check(68);
}

QWidget* OmissionPanel::makeSettingsColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(152);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* range = new QGroupBox(QStringLiteral(" 统计设置 "), column);
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(
        context().selectors().makeBar(store::RangePair::Omission, range, Qt::Vertical));
    layout->addWidget(range);

    auto* pageYL = new QTabWidget(column);
    pageYL->setObjectName(QStringLiteral("pageYL"));
    radios_ = new ViewRadioPages(code(), QStringLiteral("pnYLRDO"), pageYL,
                                 [this](int view) { buildView(view); });
    layout->addWidget(pageYL, 1);
    auto* note = new QLabel(QStringLiteral("注：单击列标题排序，\n或在表格区右键排序"), column);
    note->setObjectName(QStringLiteral("labYLSort"));
    note->setWordWrap(true);
    layout->addWidget(note);
    return column;
}

QMenu* OmissionPanel::makeSortMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("popMnuYL"));
    const struct {
        YLSortKind kind;
        const char* caption;
    } items[] = {
        {YLSortKind::Default, "按默认方式排序(&M)"},
        {YLSortKind::Appearances, "按出现次数排序(&C)"},
        {YLSortKind::Theoretical, "按理论概率排序(&G)"},
        {YLSortKind::Deviation, "按概率偏差(&D)"},
        {YLSortKind::LongestOmission, "按最大遗漏排序(&S)"},
        {YLSortKind::CurrentOmission, "按本期遗漏排序(&B)"},
    };
    for (const auto& item : items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        // Each action's object name carries the integer value of its sort kind.
        action->setObjectName(QStringLiteral("popMnuYL%1").arg(static_cast<int>(item.kind)));
        // The kind is captured by value, so each action keeps its own.
        connect(action, &QAction::triggered, this, [this, kind = item.kind] { sortBy(kind); });
    }
    return menu;
}

void OmissionPanel::headingClicked(int column) {
    const auto kind = analysis::sortKindOfColumn(column);
    // Columns that have no sort kind ignore clicks.
    if (!kind)
        return;
    // A second click on the heading of the sort in force restores the default order.
    sortBy(*kind == YLSortKind_ ? YLSortKind::Default : *kind);
}

void OmissionPanel::showSortIndicator() {
    QHeaderView* heading = tsYL_->horizontalHeader();
    int column = -1;
    // The loop finds the first column whose sort kind is the one in force. With the default kind
    // it finds none, so column stays -1.
    for (int c = 0; c < model_->columnCount() && column < 0; ++c)
        if (YLSortKind_ != YLSortKind::Default && analysis::sortKindOfColumn(c) == YLSortKind_)
            column = c;
    // A column of -1 hides the indicator; the arrow always points descending.
    heading->setSortIndicatorShown(column >= 0);
    heading->setSortIndicator(column, Qt::DescendingOrder);
}

void OmissionPanel::sortBy(YLSortKind kind) {
    // The kind is stored before the branch so that the rebuild for the default kind, and every
    // later build, uses it.
    YLSortKind_ = kind;
    // The default order is the order a build gives.
    if (kind == YLSortKind::Default) {
        // With no checked view, only the stored kind changes and the grid keeps its current order.
        if (const auto shown = checkedView())
            buildView(*shown);
        return;
    }
    // The shown table is copied, sorted and set back, so the sort applies to the rows already on
    // screen without rebuilding them.
    analysis::Table table = model_->table();
    analysis::SortYLGrid(table, kind);
    model_->setTable(std::move(table));
    showSortIndicator();
}

void OmissionPanel::buildView(int code) {
    context().setCurrentViewCode(code);
    radios_->check(code);
    const auto range = chosenRange(store::RangePair::Omission);
    std::vector<store::Draw> draws;
    if (range) {
        draws = context().store().range(range->from, range->to, store::Order::NewestFirst);
        // The status text gives the range with its draw count. Without a range the draw list stays
        // empty and the status text is left alone.
        context().showRangeText(store::rangeStatusText(*range, std::ssize(draws)));
    }
    auto table = analysis::buildOmissionReport(draws, code, YLSortKind_);
    // When the core gives no table, the grid and the indicator keep their old state, though the
    // view code and the radio have already moved.
    if (!table)
        return;
    model_->setTable(std::move(*table));
    applyColumns(tsYL_, model_->table());
    showSortIndicator();
}

std::optional<TableToSave> OmissionPanel::tableToSave() const {
    return TableToSave{model_->table(), QStringLiteral("保存遗漏分析表格")};
}

std::optional<PrintTarget> OmissionPanel::printTarget(PrintScope scope) const {
    return viewPrint(*this, *tsYL_, model_->table(), scope);
}

} // namespace pentad::gui
