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
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pentad::gui {

namespace {

// The legend of a chart as one line of text: a coloured mark before each item.
QString legendText(const std::vector<chart::LegendItem>& legend) {
    QStringList items;
    for (const chart::LegendItem& item : legend) {
        const QString colour =
            QStringLiteral("#%1").arg(item.colours.at(0), 6, 16, QLatin1Char('0'));
        items << QStringLiteral("<span style=\"color:%1\">◆</span> %2")
                     .arg(colour, item.text.toHtmlEscaped());
    }
    return items.join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
}

std::vector<filter::FilterState> statesOf(const std::vector<SchemeList::Scheme>& schemes) {
    std::vector<filter::FilterState> states;
    for (const SchemeList::Scheme& s : schemes)
        states.push_back(s.state);
    return states;
}

} // namespace

TfrmCompare::TfrmCompare(PanelContext& context, SchemeSource source, QWidget* parent)
    : QDialog(parent), context_(context), source_(std::move(source)),
      schemes_(new SchemeList(context.paths().filterDir, this)),
      span_(QStringLiteral("Compare"), this) {
    setObjectName(QStringLiteral("TfrmCompare"));
    setWindowTitle(QStringLiteral("方案对比"));
    auto* column = new QVBoxLayout(this);
    schemes_->setMaximumHeight(fontMetrics().height() * 6);
    column->addWidget(schemes_);
    column->addLayout(buildInputs());
    auto* note = new QLabel(filter::kBacktestNote, this);
    note->setObjectName(QStringLiteral("labCompareNote"));
    column->addWidget(note);
    column->addWidget(buildResults(), 1);
    connect(&worker_, &QFutureWatcher<lab::SchemeComparison>::finished, this,
            &TfrmCompare::runEnded);
    fillPeriods();
    setRunning(false);
    resize(960, 720);
}

TfrmCompare::~TfrmCompare() {
    cancelled_ = true;
    worker_.waitForFinished();
}

QLayout* TfrmCompare::buildInputs() {
    auto* column = new QVBoxLayout;
    auto* range = new QHBoxLayout;
    span_.addTo(range);
    range->addStretch(1);
    column->addLayout(range);

    run_ = addRunRow(column, QStringLiteral("Compare"), this);
    connect(run_.start, &QPushButton::clicked, this, &TfrmCompare::start);
    connect(run_.cancel, &QPushButton::clicked, this, &TfrmCompare::cancel);
    return column;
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
    txtAtLeast_->setRange(1, 1);
    bet->addWidget(txtAtLeast_);
    bet->addWidget(new QLabel(QStringLiteral("个方案通过的号码"), page));
    cmdBet_ = plainButton(QStringLiteral("cmdEnsembleBet"), QStringLiteral("投注"), page);
    cmdBet_->setEnabled(false);
    bet->addWidget(cmdBet_);
    bet->addStretch(1);
    column->addLayout(bet);
    connect(cmdBet_, &QPushButton::clicked, this, &TfrmCompare::betEnsemble);
    return page;
}

void TfrmCompare::fillPeriods() {
    span_.fill(context_.store().periodTextsOldestFirst());
}

void TfrmCompare::start() {
    if (running())
        return;
    if (schemes_->count() < lab::kFewestSchemes) {
        Prompt::info(this, QStringLiteral("方案对比需要 %1 到 %2 个方案，现有 %3 个。")
                               .arg(lab::kFewestSchemes)
                               .arg(lab::kMostSchemes)
                               .arg(schemes_->count()));
        return;
    }
    const auto prize = checkedPrize(run_.prize);
    if (!prize)
        return;
    std::vector<store::Draw> stored = context_.store().newestFirst();
    auto targets = span_.checkedTargets(stored);
    if (!targets)
        return;
    inRun_ = schemes_->schemes(source_.request().state);
    cancelled_ = false;
    setRunning(true);
    run_.state->setText(QStringLiteral("对比中…"));
    worker_.setFuture(
        QtConcurrent::run([this, states = statesOf(inRun_), stored = std::move(stored),
                           targets = std::move(*targets), prize = *prize] {
            return lab::compareSchemes(states, stored, targets, prize, true, [this](int percent) {
                QMetaObject::invokeMethod(run_.progress, "setValue", Qt::QueuedConnection,
                                          Q_ARG(int, percent));
                return !cancelled_.load();
            });
        }));
}

void TfrmCompare::cancel() {
    if (running())
        cancelled_ = true;
}

void TfrmCompare::setRunning(bool running) {
    running_ = running;
    run_.start->setEnabled(!running);
    run_.cancel->setEnabled(running);
    if (running)
        run_.progress->setValue(0);
}

void TfrmCompare::runEnded() {
    setRunning(false);
    const lab::SchemeComparison comparison = worker_.result();
    // A run the user cancelled leaves the last results as they were.
    if (cancelled_ || comparison.cancelled)
        run_.state->setText(QStringLiteral("已取消"));
    else if (comparison.refused) {
        run_.state->clear();
        Prompt::info(this,
                     inRun_[*comparison.refused].name + QStringLiteral("：") + comparison.refusal);
    } else
        showComparison(comparison);
    Q_EMIT finished();
}

void TfrmCompare::showComparison(const lab::SchemeComparison& comparison) {
    run_.state->setText(QStringLiteral("完成"));
    run_.progress->setValue(100);
    shown_ = inRun_;
    std::vector<lab::SchemeFigures> rows;
    for (std::size_t k = 0; k < comparison.schemes.size(); ++k)
        rows.push_back(lab::schemeFigures(shown_[k].name, comparison.schemes[k]));
    table_->setTable(lab::comparisonTable(rows));
    chart::Chart chart = chart::comparisonChart(rows);
    labLegend_->setText(legendText(chart.legend));
    chart_->display(std::move(chart));
    std::vector<lab::SchemeFigures> ensembles;
    for (std::size_t m = 1; m <= comparison.ensemble.size(); ++m)
        ensembles.push_back(
            lab::schemeFigures(lab::ensembleName(static_cast<int>(m)), comparison.ensemble[m - 1]));
    ensemble_->setTable(lab::ensembleTable(ensembles));
    txtAtLeast_->setRange(1, static_cast<int>(shown_.size()));
    cmdBet_->setEnabled(true);
}

void TfrmCompare::betEnsemble() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lab::EnsembleToday today =
        lab::ensembleToday(statesOf(shown_), context_.store().newestFirst(), txtAtLeast_->value());
    QApplication::restoreOverrideCursor();
    if (!today.refusal.isEmpty())
        Prompt::info(this, today.refusal);
    else if (today.results.empty())
        Prompt::info(this, QStringLiteral("没有号码至少通过 %1 个方案，投注结果未改变。")
                               .arg(txtAtLeast_->value()));
    else
        source_.putResults(std::move(today.results));
}

} // namespace pentad::gui
