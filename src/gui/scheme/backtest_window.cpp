#include "gui/scheme/backtest_window.h"

#include "core/chart/backtest_chart.h"
#include "gui/chart/chart_view.h"
#include "gui/panels/panel_context.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pentad::gui {

namespace {

QPushButton* plainButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfrmBacktest::TfrmBacktest(PanelContext& context, SchemeSource source, QWidget* parent)
    : QDialog(parent), context_(context), source_(std::move(source)),
      periods_(QStringLiteral("cboBacktest"), this) {
    setObjectName(QStringLiteral("TfrmBacktest"));
    setWindowTitle(QStringLiteral("方案回测"));
    auto* column = new QVBoxLayout(this);
    column->addLayout(buildInputs());
    auto* note = new QLabel(filter::kBacktestNote, this);
    note->setObjectName(QStringLiteral("labBacktestNote"));
    column->addWidget(note);
    column->addWidget(buildResults(), 1);
    connect(&worker_, &QFutureWatcher<filter::Backtest>::finished, this, &TfrmBacktest::runEnded);
    fillPeriods();
    setRunning(false);
    resize(900, 640);
}

TfrmBacktest::~TfrmBacktest() {
    cancelled_ = true;
    worker_.waitForFinished();
}

QLayout* TfrmBacktest::buildInputs() {
    auto* column = new QVBoxLayout;
    auto* range = new QHBoxLayout;
    rdoLast_ = new QRadioButton(QStringLiteral("最近"), this);
    rdoLast_->setObjectName(QStringLiteral("rdoBacktestLast"));
    rdoLast_->setChecked(true);
    auto* byPeriods = new QRadioButton(QStringLiteral("期号范围"), this);
    byPeriods->setObjectName(QStringLiteral("rdoBacktestRange"));
    auto* group = new QButtonGroup(this);
    group->addButton(rdoLast_);
    group->addButton(byPeriods);
    txtDraws_ = new QSpinBox(this);
    txtDraws_->setObjectName(QStringLiteral("txtBacktestDraws"));
    range->addWidget(rdoLast_);
    range->addWidget(txtDraws_);
    range->addWidget(new QLabel(QStringLiteral("期"), this));
    range->addSpacing(16);
    range->addWidget(byPeriods);
    periods_.addTo(range);
    range->addStretch(1);
    column->addLayout(range);

    auto* run = new QHBoxLayout;
    run->addWidget(new QLabel(QStringLiteral("单注奖金："), this));
    txtPrize_ = prizeField(QStringLiteral("txtBacktestPrize"), this);
    run->addWidget(txtPrize_);
    cmdStart_ = plainButton("cmdBacktestStart", QStringLiteral("开始"), this);
    cmdCancel_ = plainButton("cmdBacktestCancel", QStringLiteral("取消"), this);
    run->addWidget(cmdStart_);
    run->addWidget(cmdCancel_);
    prgRun_ = new QProgressBar(this);
    prgRun_->setObjectName(QStringLiteral("prgBacktest"));
    prgRun_->setRange(0, 100);
    run->addWidget(prgRun_, 1);
    labState_ = new QLabel(this);
    labState_->setObjectName(QStringLiteral("labBacktestState"));
    run->addWidget(labState_);
    column->addLayout(run);
    connect(cmdStart_, &QPushButton::clicked, this, &TfrmBacktest::start);
    connect(cmdCancel_, &QPushButton::clicked, this, &TfrmBacktest::cancel);
    return column;
}

QWidget* TfrmBacktest::buildResults() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabBacktest"));
    draws_ =
        new TableSection(QStringLiteral("gdBacktestDraws"), QStringLiteral("方案回测 每期"), tabs);
    summary_ = new TableSection(QStringLiteral("gdBacktestSummary"),
                                QStringLiteral("方案回测 汇总"), tabs);
    units_ =
        new TableSection(QStringLiteral("gdBacktestUnits"), QStringLiteral("方案回测 条件"), tabs);
    chart_ = new ChartView(QStringLiteral("chartBacktest"), tabs);
    tabs->addTab(draws_, QStringLiteral("每期结果"));
    tabs->addTab(summary_, QStringLiteral("汇总"));
    tabs->addTab(units_, QStringLiteral("各条件"));
    tabs->addTab(chart_, QStringLiteral("注数走势"));
    return tabs;
}

void TfrmBacktest::fillPeriods() {
    const QStringList periods = context_.store().periodTextsOldestFirst();
    txtDraws_->setRange(periods.isEmpty() ? 0 : 1, static_cast<int>(periods.size()));
    txtDraws_->setValue(30);
    periods_.fill(periods, 29);
}

std::optional<std::vector<store::Draw>> TfrmBacktest::targets() {
    filter::BacktestRange range;
    range.draws = txtDraws_->value();
    if (!rdoLast_->isChecked()) {
        const auto periods = periods_.checkedRange();
        if (!periods)
            return std::nullopt;
        range.from = periods->from;
        range.to = periods->to;
    }
    QString error;
    auto targets = filter::backtestTargets(context_.store().newestFirst(), range, &error);
    if (targets.empty()) {
        Prompt::info(this, error);
        return std::nullopt;
    }
    return targets;
}

void TfrmBacktest::start() {
    if (running())
        return;
    const auto prize = checkedPrize(txtPrize_);
    if (!prize)
        return;
    auto targets = this->targets();
    if (!targets)
        return;
    cancelled_ = false;
    setRunning(true);
    labState_->setText(QStringLiteral("回测中…"));
    const filter::FilterState scheme = source_.request().state;
    std::vector<store::Draw> stored = context_.store().newestFirst();
    worker_.setFuture(QtConcurrent::run(
        [this, scheme, stored = std::move(stored), targets = std::move(*targets), prize = *prize] {
            return filter::runBacktest(scheme, stored, targets, prize, [this](int percent) {
                QMetaObject::invokeMethod(prgRun_, "setValue", Qt::QueuedConnection,
                                          Q_ARG(int, percent));
                return !cancelled_.load();
            });
        }));
}

void TfrmBacktest::cancel() {
    if (running())
        cancelled_ = true;
}

void TfrmBacktest::setRunning(bool running) {
    running_ = running;
    cmdStart_->setEnabled(!running);
    cmdCancel_->setEnabled(running);
    if (running)
        prgRun_->setValue(0);
}

void TfrmBacktest::runEnded() {
    setRunning(false);
    const filter::Backtest backtest = worker_.result();
    // A run the user cancelled leaves the last results as they were, even when it came to
    // its end before it saw the request; the state names the run they come from.
    if (cancelled_ || backtest.cancelled)
        showStateBesideLastRun(QStringLiteral("已取消"));
    else if (!backtest.refusal.isEmpty()) {
        showStateBesideLastRun(QString());
        Prompt::info(this, backtest.refusal);
    } else
        showBacktest(backtest);
    Q_EMIT finished();
}

void TfrmBacktest::showStateBesideLastRun(const QString& state) {
    QStringList parts;
    if (!state.isEmpty())
        parts << state;
    if (!shownRun_.isEmpty())
        parts << QStringLiteral("下方为上次回测：") + shownRun_;
    labState_->setText(parts.join(QStringLiteral("。")));
}

void TfrmBacktest::showBacktest(const filter::Backtest& backtest) {
    labState_->setText(QStringLiteral("完成"));
    shownRun_ = backtest.draws.empty()
                    ? QString()
                    : QStringLiteral("%1~%2 共 %3 期（%4 完成）")
                          .arg(backtest.draws.front().period)
                          .arg(backtest.draws.back().period)
                          .arg(backtest.draws.size())
                          .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    prgRun_->setValue(100);
    draws_->setTable(filter::backtestDrawsTable(backtest));
    summary_->setTable(filter::backtestSummaryTable(backtest));
    units_->setTable(filter::backtestUnitsTable(backtest));
    chart_->display(chart::backtestChart(backtest));
}

} // namespace pentad::gui
