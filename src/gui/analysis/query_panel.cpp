/*
 * Builds the history-query panel. On the left are the condition rows, the all/any relation, the
 * Query range bar and the query button, above a scrolling summary; on the right is the result
 * grid. kConditions and conditions_ share indices, so row i gets its widget names, setting dialog
 * and query quantity from spec i. The query button gathers the ticked rows in that order with
 * their field texts and runs queryHistory over the chosen range. It then puts the table in the
 * grid and the summary lines in the label. The setting dialog is created on first use and reused
 * after that.
 */
#include "gui/analysis/query_panel.h"

#include "core/analysis/history_query.h"
#include "gui/analysis/report_grid.h"
#include "gui/dialogs/value_list_dialog.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/key_rules.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/table_model.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

using analysis::QueryQuantity;

// The four conditions in the order the query tests them.
struct ConditionSpec {
    // The name gets the chk, txt or cmd prefix to form each widget's object name.
    const char* name; // CXSum -> chkCXSum, txtCXSum, cmdCXSum
    const char* caption;
    const char* dialogTitle;
    QueryQuantity quantity;
    filter::SumKind dialogKind;
};
// Array order is the row order and the order in which ticked conditions enter the query;
// conditions_ is indexed alongside it, so it must not be longer than this array.
constexpr ConditionSpec kConditions[] = {
    {"CXSum", "和值", "和值设置", QueryQuantity::Sum, filter::SumKind::Sum},
    {"CXHeWei", "合值", "合值设定", QueryQuantity::Tail, filter::SumKind::Tail},
    {"CXJOShu", "奇数个数", "奇数个数设定", QueryQuantity::OddCount, filter::SumKind::OddCount},
    {"CXDXShu", "大数个数", "大数个数设定", QueryQuantity::BigCount, filter::SumKind::BigCount},
};

// Sets the object name and returns the same pointer, so a widget is created and named in one
// expression.
template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

QueryPanel::QueryPanel(PanelContext& context, QWidget* parent)
    : Panel(context, parent), model_(new TableModel(this)) {
    auto* left = new QVBoxLayout;
    left->addWidget(makeSettings());
    left->addWidget(makeSummary(), 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(left);
    layout->addWidget(makeResults(), 1);
}

QueryPanel::~QueryPanel() = default;

QWidget* QueryPanel::makeConditionPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (std::size_t i = 0; i < conditions_.size(); ++i) {
        const ConditionSpec& spec = kConditions[i];
        const QString name = QString::fromLatin1(spec.name);
        ConditionRow& row = conditions_[i];
        row.box = named(new QCheckBox(QString::fromUtf8(spec.caption), page),
                        QStringLiteral("chk") + name);
        row.field = named(new QLineEdit(page), QStringLiteral("txt") + name);
        row.button =
            named(new QPushButton(QStringLiteral("设置"), page), QStringLiteral("cmd") + name);
        // The field accepts only digits and commas.
        KeyRuleFilter::install(row.field, filter::KeyRule::DigitsComma);
        // The field and its button start disabled and then follow the tick box through toggled.
        for (QWidget* w : {static_cast<QWidget*>(row.field), static_cast<QWidget*>(row.button)}) {
            w->setEnabled(false);
            connect(row.box, &QCheckBox::toggled, w, &QWidget::setEnabled);
        }
        // The row index is captured by value, so each button opens the setting for its own row.
        connect(row.button, &QPushButton::clicked, this, [this, i] { openSetting(i); });
        const int r = static_cast<int>(i);
        grid->addWidget(row.box, r, 0);
        grid->addWidget(row.field, r, 1);
        grid->addWidget(row.button, r, 2);
    }
    // A stretch on the row after the last condition keeps the rows packed at the top.
    grid->setRowStretch(static_cast<int>(conditions_.size()), 1);
    return page;
}

QWidget* QueryPanel::makeSettings() {
    // The conditions and the period selectors keep their height at every window size; the
    // summary below them takes what is left and scrolls.
    auto* box = new QWidget(this);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* pageCX = named(new QTabWidget(box), QStringLiteral("pageCX"));
    // The conditions page sits on a single tab ("查询1") inside a second tab widget with its own
    // single tab.
    pageCX->addTab(makeConditionPage(), QStringLiteral("查询1"));
    auto* pageCXSet = named(new QTabWidget(box), QStringLiteral("pageCXSet"));
    pageCXSet->addTab(pageCX, QStringLiteral("查询条件设置"));
    column->addWidget(pageCXSet);

    auto* relation = new QGroupBox(QStringLiteral(" 多个查询条件的关系 "), box);
    auto* relationRow = new QHBoxLayout(relation);
    rdoCXGX1_ =
        named(new QRadioButton(QStringLiteral("交集"), relation), QStringLiteral("rdoCXGX1"));
    // Intersection is the relation chosen at start.
    rdoCXGX1_->setChecked(true);
    relationRow->addWidget(rdoCXGX1_);
    relationRow->addWidget(
        named(new QRadioButton(QStringLiteral("并集"), relation), QStringLiteral("rdoCXGX2")));
    column->addWidget(relation);

    auto* periods = new QGroupBox(QStringLiteral(" 期号设置 "), box);
    auto* periodColumn = new QVBoxLayout(periods);
    periodColumn->addWidget(context().selectors().makeBar(store::RangePair::Query, periods));
    column->addWidget(periods);

    auto* cmdCX = named(new QPushButton(QStringLiteral("查  询"), box), QStringLiteral("cmdCX"));
    connect(cmdCX, &QPushButton::clicked, this, &QueryPanel::cmdCXClick);
    column->addWidget(cmdCX);
    return box;
}

QWidget* QueryPanel::makeSummary() {
    auto* pnCXShow = named(new QFrame(this), QStringLiteral("pnCXShow"));
    pnCXShow->setFrameShape(QFrame::StyledPanel);
    pnCXShow->setAutoFillBackground(true);
    QPalette pale = pnCXShow->palette();
    pale.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    pnCXShow->setPalette(pale);
    labCX1_ = named(new QLabel(pnCXShow), QStringLiteral("labCX1"));
    labCX1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The summary text can be selected with the mouse.
    labCX1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(pnCXShow);
    layout->addWidget(labCX1_);
    auto* scroll = named(new QScrollArea(this), QStringLiteral("scrCXShow"));
    scroll->setWidget(pnCXShow);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A minimum height of 0 lets the summary shrink away entirely when the window is short.
    scroll->setMinimumHeight(0);
    return scroll;
}

QWidget* QueryPanel::makeResults() {
    // The model gets an empty table with the query columns before the grid is made, so the
    // headings show from the start.
    model_->setTable(analysis::Table(analysis::queryColumns()));
    tsCX_ = makeReportGrid(this, QStringLiteral("tsCX"), model_, 16);
    applyColumns(tsCX_, model_->table());
    auto* pageCXResult = named(new QTabWidget(this), QStringLiteral("pageCXResult"));
    pageCXResult->addTab(tsCX_, QStringLiteral("条件查询结果"));
    return pageCXResult;
}

void QueryPanel::openSetting(std::size_t condition) {
    // The dialog is created on first use, parented to the panel, and shared by all four rows.
    if (!sumDialog_)
        sumDialog_ = new TfrmSum(this);
    const ConditionSpec& spec = kConditions[condition];
    QLineEdit* field = conditions_[condition].field;
    // The field is replaced only when edit returns a text, so it is left untouched otherwise.
    if (const auto text =
            sumDialog_->edit(spec.dialogKind, field->text(), QString::fromUtf8(spec.dialogTitle)))
        field->setText(*text);
}

void QueryPanel::cmdCXClick() {
    const auto range = chosenRange(store::RangePair::Query);
    // If the store holds draws but no range is chosen, the query does not run; with an empty store
    // it runs on a default range.
    if (!range && !context().store().isEmpty())
        return;
    analysis::HistoryQuery query;
    // Intersection maps to QueryRelation::All and union to QueryRelation::Any.
    query.relation =
        rdoCXGX1_->isChecked() ? analysis::QueryRelation::All : analysis::QueryRelation::Any;
    for (std::size_t i = 0; i < conditions_.size(); ++i)
        if (conditions_[i].box->isChecked())
            query.conditions.push_back({kConditions[i].quantity, conditions_[i].field->text()});
    analysis::QueryResult result =
        analysis::queryHistory(context().store(), range.value_or(store::PeriodRange{}), query);
    model_->setTable(std::move(result.table));
    applyColumns(tsCX_, model_->table());
    // Summary lines are joined with newlines into the one label.
    labCX1_->setText(result.summary.join(QLatin1Char('\n')));
}

} // namespace pentad::gui
