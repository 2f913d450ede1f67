/*
 * Builds and drives the scheme comparison window: the scheme list, the shared run inputs and two
 * result tabs (the comparison table with its chart, and the ensembles). start checks the scheme
 * count and the inputs, copies the listed schemes into inRun_ and runs lab::compareSchemes on a
 * worker. The finish callback either reports which scheme refused or calls showComparison.
 * showComparison copies inRun_ into shown_ and fills the table, chart, legend and ensemble table.
 * betEnsemble reads shown_, so its button stays disabled and its spin box pinned to 1 until a
 * comparison has been shown.
 */
#include "gui/scheme/compare_window.h"

#include "core/chart/lab_charts.h"
#include "core/lab/ensemble.h"
#include "gui/chart/chart_view.h"
#include "gui/panels/panel_context.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

// The legend of a chart as one line of text: a coloured mark before each item.
QString legendText(const std::vector<chart::LegendItem>& legend) {
    QStringList items;
    for (const chart::LegendItem& item : legend) {
        // Only the first colour of an item is used, written as six zero-padded hex digits:
        // 0x00ff00 becomes "#00ff00" rather than "#ff00".
        const QString colour =
            QStringLiteral("#%1").arg(item.colours.at(0), 6, 16, QLatin1Char('0'));
        // The item text is HTML-escaped because the span makes the label render the whole line as
        // rich text.
        items << QStringLiteral("<span style=\"color:%1\">◆</span> %2")
                     .arg(colour, item.text.toHtmlEscaped());
    }
    // Items are separated by three non-breaking spaces so the gap between entries is wider than
    // the one inside an entry.
    return items.join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
}

// Keeps the scheme order, so index k of the comparison result lines up with index k of the scheme
// vector it came from.
std::vector<filter::FilterState> statesOf(const std::vector<SchemeList::Scheme>& schemes) {
    std::vector<filter::FilterState> states;
    for (const SchemeList::Scheme& s : schemes)
        states.push_back(s.state);
    return states;
}

} // namespace

TfrmCompare::TfrmCompare(PanelContext& context, SchemeSource source, QWidget* parent)
    : SchemeRunWindow(QStringLiteral("Compare"), context, std::move(source), parent),
      schemes_(new SchemeList(context.paths().filterDir, this)) {
    setObjectName(QStringLiteral("TfrmCompare"));
    setWindowTitle(QStringLiteral("方案对比"));
    auto* column = new QVBoxLayout(this);
    // The scheme list is capped at six text lines, so the results, added with stretch 1, take the
    // spare height.
    schemes_->setMaximumHeight(fontMetrics().height() * 6);
    column->addWidget(schemes_);
    addInputs(column);
    column->addWidget(buildResults(), 1);
    resize(960, 720);
}

QWidget* TfrmCompare::buildResults() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabCompare"));
    auto* split = new QSplitter(Qt::Vertical, tabs);
    table_ = new TableSection(QStringLiteral("gdCompare"), QStringLiteral("方案对比"), split);
    auto* chartBox = new QWidget(split);
    auto* chartColumn = new QVBoxLayout(chartBox);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chart_ = new ChartView(QStringLiteral("chartCompare"), chartBox);
    labLegend_ = new QLabel(chartBox);
    labLegend_->setObjectName(QStringLiteral("labCompareLegend"));
    labLegend_->setWordWrap(true);
    chartColumn->addWidget(chart_, 1);
    chartColumn->addWidget(labLegend_);
    split->addWidget(table_);
    split->addWidget(chartBox);
    // Eight rows of the table above the chart.
    const int line = fontMetrics().height();
    // Starting heights in the ratio 13:20 of a text line; stretch factor 1 on the chart box gives
    // it any extra height on resize.
    split->setSizes({line * 13, line * 20});
    split->setStretchFactor(1, 1);
    tabs->addTab(split, QStringLiteral("方案对比"));
    tabs->addTab(buildEnsemble(tabs), QStringLiteral("方案组合"));
    return tabs;
}

QWidget* TfrmCompare::buildEnsemble(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    ensemble_ = new TableSection(QStringLiteral("gdEnsemble"), QStringLiteral("方案组合"), page);
    column->addWidget(ensemble_, 1);
    auto* bet = new QHBoxLayout;
    bet->addWidget(new QLabel(QStringLiteral("至少"), page));
    txtAtLeast_ = new QSpinBox(page);
    txtAtLeast_->setObjectName(QStringLiteral("txtEnsembleAtLeast"));
    // Pinned to 1 until a comparison is shown; showComparison widens the range to the number of
    // schemes shown.
    txtAtLeast_->setRange(1, 1);
    bet->addWidget(txtAtLeast_);
    bet->addWidget(new QLabel(QStringLiteral("个方案通过的号码"), page));
    cmdBet_ = plainButton(QStringLiteral("cmdEnsembleBet"), QStringLiteral("投注"), page);
    // Disabled until shown_ holds the schemes of a shown comparison, since betEnsemble works from
    // them.
    cmdBet_->setEnabled(false);
    bet->addWidget(cmdBet_);
    bet->addStretch(1);
    column->addLayout(bet);
    connect(cmdBet_, &QPushButton::clicked, this, &TfrmCompare::betEnsemble);
    return page;
}

void TfrmCompare::start() {
    // A second start while the worker runs would overwrite inRun_, which the pending callback
    // still indexes.
    if (running())
        return;
    // Fewer schemes than kFewestSchemes are refused with a message quoting both bounds and the
    // current count.
    if (schemes_->count() < lab::kFewestSchemes) {
        Prompt::info(this, QStringLiteral("方案对比需要 %1 到 %2 个方案，现有 %3 个。")
                               .arg(lab::kFewestSchemes)
                               .arg(lab::kMostSchemes)
                               .arg(schemes_->count()));
        return;
    }
    auto inputs = checkedInputs();
    if (!inputs)
        return;
    // inRun_ is a copy taken before the worker starts, so the callback's names and indexes refer
    // to the list as it was at 开始, even if the scheme list changes meanwhile.
    inRun_ = schemes_->schemes(source().request().state);
    runOnWorker(
        QStringLiteral("对比中…"),
        [states = statesOf(inRun_), inputs = std::move(*inputs)](const WorkerProgress& progress) {
            // The worker gets its own copies of the states and the inputs and does not read window
            // members.
            return lab::compareSchemes(states, inputs.stored, inputs.targets, inputs.prize, true,
                                       progress);
        },
        [this](const lab::SchemeComparison& comparison) {
            // refused is an index into inRun_, so the prompt names the refusing scheme; the status
            // label is cleared and the earlier comparison stays shown.
            if (comparison.refused) {
                runRow().state->clear();
                Prompt::info(this, inRun_[*comparison.refused].name + QStringLiteral("：") +
                                       comparison.refusal);
            } else
                showComparison(comparison);
        });
}

void TfrmCompare::showComparison(const lab::SchemeComparison& comparison) {
    // shown_ is updated only here, so a refused or cancelled run leaves the previous comparison,
    // and the ensemble it bets from, in place.
    showCompleted();
    shown_ = inRun_;
    std::vector<lab::SchemeFigures> rows;
    for (std::size_t k = 0; k < comparison.schemes.size(); ++k)
        rows.push_back(lab::schemeFigures(shown_[k].name, comparison.schemes[k]));
    table_->setTable(lab::comparisonTable(rows));
    chart::Chart chart = chart::comparisonChart(rows);
    labLegend_->setText(legendText(chart.legend));
    chart_->display(std::move(chart));
    std::vector<lab::SchemeFigures> ensembles;
    // Ensemble entries are named by a 1-based count: entry 0 gets ensembleName(1), entry 1
    // ensembleName(2), and so on.
    for (std::size_t m = 1; m <= comparison.ensemble.size(); ++m)
        ensembles.push_back(
            lab::schemeFigures(lab::ensembleName(static_cast<int>(m)), comparison.ensemble[m - 1]));
    ensemble_->setTable(lab::ensembleTable(ensembles));
    // With 3 schemes shown, the at-least count can be set from 1 to 3.
    txtAtLeast_->setRange(1, static_cast<int>(shown_.size()));
    cmdBet_->setEnabled(true);
}

void TfrmCompare::betEnsemble() {
    // The ensemble is computed on the GUI thread over every stored draw, newest first, so a wait
    // cursor covers it; it is restored before any prompt appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lab::EnsembleToday today =
        lab::ensembleToday(statesOf(shown_), context().store().newestFirst(), txtAtLeast_->value());
    QApplication::restoreOverrideCursor();
    // A refusal is reported first; when no number passes enough schemes the result grid is left
    // unchanged, otherwise the results are handed to putResults.
    if (!today.refusal.isEmpty())
        Prompt::info(this, today.refusal);
    else if (today.results.empty())
        Prompt::info(this, QStringLiteral("没有号码至少通过 %1 个方案，投注结果未改变。")
                               .arg(txtAtLeast_->value()));
    else
        source().putResults(std::move(today.results));
}

} // namespace pentad::gui
