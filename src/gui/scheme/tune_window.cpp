/*
 * Runs 方案优化, a search over variants of the bet filter's scheme that learns on older stored draws
 * and keeps the newest ones back as a check. The spans, budget, seed, aim and chosen knobs are
 * read when 开始 is pressed; the search then runs on a QtConcurrent worker watched by worker_, sends
 * its progress back as queued reportSearch calls, and stops early once cancelled_ is raised.
 * runEnded keeps the finished SchemeTuning in shown_, which the table, 应用 and 保存方案 read
 * afterwards. 应用 keeps the filter's previous state in beforeApply_ so 撤销 can put it back.
 */
#include "gui/scheme/tune_window.h"

#include "core/store/draw_store.h"
#include "gui/panels/panel_context.h"
#include "gui/scheme/knob_list.h"
#include "gui/scheme/table_section.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/scheme_file.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pentad::gui {

namespace {

// Upper bounds of the 评估变体数 and 随机种子 fields, and the starting value of 平均注数不超过.
constexpr int kMostBudget = 1000000;
constexpr int kDefaultCeiling = 10000;
constexpr int kMostSeed = 999999;

// The range is set before the value; a new QSpinBox only allows 0 to 99, so setting 10000 first
// would be clamped to 99.
QSpinBox* numberField(const QString& name, int lowest, int highest, int value, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(lowest, highest);
    field->setValue(value);
    return field;
}

// "中奖 65 期（21.67%），平均 12621.84 注" for the best found so far.
QString bestText(const lab::TuningSearchState& state) {
    // No variant has reached the aim yet.
    if (!state.best)
        return QStringLiteral("尚无达到目标的变体");
    const lab::TunedVariant& best = *state.best;
    // Both figures divide by the draws of the search; 65 hits over 300 draws shows 21.67%, and the
    // average is the total count of bets over the same draws.
    return QStringLiteral("最佳：中奖 %1 期（%2%），平均 %3 注")
        .arg(best.hits)
        .arg(QString::asprintf("%.2f", 100.0 * best.hits / state.draws))
        .arg(QString::asprintf("%.2f", static_cast<double>(best.totalResults) / state.draws));
}

QString spanText(const std::vector<store::Draw>& draws) {
    // front() and back() need at least one draw; the first and last periods are shown in the
    // vector's own order.
    return QStringLiteral("%1~%2（%3 期）")
        .arg(draws.front().period)
        .arg(draws.back().period)
        .arg(draws.size());
}

} // namespace

TfrmTune::TfrmTune(PanelContext& context, SchemeSource source, QWidget* parent)
    : QDialog(parent), context_(context), source_(std::move(source)) {
    setObjectName(QStringLiteral("TfrmTune"));
    setWindowTitle(QStringLiteral("方案优化"));
    auto* column = new QVBoxLayout(this);
    column->addLayout(buildSpans());
    column->addLayout(buildAim());
    auto* knobsLabel = new QLabel(
        QStringLiteral("可调的设置（打勾的由搜索调整；数值只去掉或恢复，不新增）："), this);
    column->addWidget(knobsLabel);
    knobs_ = new KnobList(this);
    // The knob list is kept to about eight text lines high.
    knobs_->setMaximumHeight(fontMetrics().height() * 8);
    column->addWidget(knobs_);
    // Without a prize, run_.prize stays null; this window never reads it.
    run_ = addRunRow(column, QStringLiteral("Tune"), this, false);
    connect(run_.start, &QPushButton::clicked, this, &TfrmTune::start);
    connect(run_.cancel, &QPushButton::clicked, this, &TfrmTune::cancel);
    labSearch_ = new QLabel(this);
    labSearch_->setObjectName(QStringLiteral("labTuneSearch"));
    column->addWidget(labSearch_);
    auto* note = new QLabel(QStringLiteral("搜索只看训练期；表中数字都是各方案的普通回测，"
                                           "浅蓝各列是搜索从未看过的检验期。"),
                            this);
    note->setObjectName(QStringLiteral("labTuneNote"));
    note->setWordWrap(true);
    labSearch_->setWordWrap(true);
    column->addWidget(note);
    table_ = new TableSection(QStringLiteral("gdTune"), QStringLiteral("方案优化"), this);
    column->addWidget(table_, 1);
    column->addLayout(buildChoices());
    connect(&worker_, &QFutureWatcher<lab::SchemeTuning>::finished, this, &TfrmTune::runEnded);
    // refresh needs the span fields and knob list built above, and setRunning needs the run row
    // and the buttons from buildChoices; with shown_ still empty it leaves 应用 and 保存方案 disabled.
    refresh();
    setRunning(false);
    // As large as the table wants, within the screen.
    resize(QSize(1040, 760).boundedTo(screen()->availableGeometry().size()));
}

TfrmTune::~TfrmTune() {
    // The raised flag makes the search's next report answer false, and the wait keeps the worker,
    // which captures this, from running past the window's end.
    cancelled_ = true;
    worker_.waitForFinished();
}

QLayout* TfrmTune::buildSpans() {
    auto* column = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    txtTrain_ = numberField(QStringLiteral("txtTuneTrain"), 1, filter::kNumbers,
                            lab::kDefaultTrainingDraws, this);
    txtTest_ = numberField(QStringLiteral("txtTuneTest"), 1, filter::kNumbers,
                           lab::kDefaultHeldOutDraws, this);
    txtBudget_ = numberField(QStringLiteral("txtTuneBudget"), 1, kMostBudget,
                             lab::kDefaultTuningBudget, this);
    // Seed 0 is allowed; the search starts with seed 1.
    txtSeed_ = numberField(QStringLiteral("txtTuneSeed"), 0, kMostSeed, 1, this);
    row->addWidget(new QLabel(QStringLiteral("训练期数："), this));
    row->addWidget(txtTrain_);
    row->addWidget(new QLabel(QStringLiteral("检验期数："), this));
    row->addWidget(txtTest_);
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("评估变体数："), this));
    row->addWidget(txtBudget_);
    row->addWidget(new QLabel(QStringLiteral("随机种子："), this));
    row->addWidget(txtSeed_);
    column->addLayout(row);
    labSpans_ = new QLabel(this);
    labSpans_->setObjectName(QStringLiteral("labTuneSpans"));
    column->addWidget(labSpans_);
    // Only the two span counts change the span line; budget and seed do not.
    const auto changed = [this] { showSpans(); };
    connect(txtTrain_, &QSpinBox::valueChanged, this, changed);
    connect(txtTest_, &QSpinBox::valueChanged, this, changed);
    return column;
}

QLayout* TfrmTune::buildAim() {
    auto* row = new QHBoxLayout;
    rdoTarget_ = new QRadioButton(QStringLiteral("中奖率不低于"), this);
    rdoTarget_->setObjectName(QStringLiteral("rdoTuneTarget"));
    rdoTarget_->setChecked(true);
    txtTarget_ = new QDoubleSpinBox(this);
    txtTarget_->setObjectName(QStringLiteral("txtTuneTarget"));
    txtTarget_->setRange(0, 100);
    txtTarget_->setDecimals(2);
    txtTarget_->setSuffix(QStringLiteral("%"));
    // The special text is shown at the minimum, 0, which checkedAim reads as no target rate set.
    txtTarget_->setSpecialValueText(QStringLiteral("原方案的中奖率"));
    rdoLift_ = new QRadioButton(QStringLiteral("平均注数不超过"), this);
    rdoLift_->setObjectName(QStringLiteral("rdoTuneLift"));
    txtCeiling_ =
        numberField(QStringLiteral("txtTuneCeiling"), 1, filter::kNumbers, kDefaultCeiling, this);
    row->addWidget(new QLabel(QStringLiteral("目标："), this));
    row->addWidget(rdoTarget_);
    row->addWidget(txtTarget_);
    row->addWidget(new QLabel(QStringLiteral("时注数最少；"), this));
    row->addWidget(rdoLift_);
    row->addWidget(txtCeiling_);
    row->addWidget(new QLabel(QStringLiteral("时倍率最高"), this));
    row->addStretch(1);
    return row;
}

QLayout* TfrmTune::buildChoices() {
    auto* row = new QHBoxLayout;
    cmdApply_ = plainButton(QStringLiteral("cmdTuneApply"), QStringLiteral("应用"), this);
    cmdUndo_ = plainButton(QStringLiteral("cmdTuneUndo"), QStringLiteral("撤销"), this);
    cmdSave_ = plainButton(QStringLiteral("cmdTuneSaveScheme"), QStringLiteral("保存方案"), this);
    cmdApply_->setToolTip(QStringLiteral("把所选方案载入投注过滤"));
    cmdUndo_->setToolTip(QStringLiteral("恢复应用之前的过滤设置"));
    cmdSave_->setToolTip(QStringLiteral("把所选方案保存为过滤文件"));
    row->addWidget(new QLabel(QStringLiteral("所选方案："), this));
    row->addWidget(cmdApply_);
    row->addWidget(cmdUndo_);
    row->addWidget(cmdSave_);
    row->addStretch(1);
    connect(cmdApply_, &QPushButton::clicked, this, &TfrmTune::applyVariant);
    connect(cmdUndo_, &QPushButton::clicked, this, &TfrmTune::undoApply);
    connect(cmdSave_, &QPushButton::clicked, this, &TfrmTune::saveVariant);
    // 撤销 stays disabled until an 应用 has stored a state to return to.
    cmdUndo_->setEnabled(false);
    return row;
}

void TfrmTune::refresh() {
    // The knob list is rebuilt from the filter's present scheme, so it follows changes made in the
    // bet filter.
    knobs_->setKnobs(lab::TuningSpace(source_.request().state));
    showSpans();
}

void TfrmTune::showSpans() {
    const std::vector<store::Draw>& stored = context_.store().newestFirst();
    QString error;
    // The store is split into training and held-out draws by the two counts; when it cannot be,
    // the error text takes the place of the spans.
    const auto draws = lab::tuningDraws(stored, {txtTrain_->value(), txtTest_->value()}, &error);
    labSpans_->setText(draws ? QStringLiteral("训练期 %1；检验期（最新各期，不参与优化）%2")
                                   .arg(spanText(draws->training), spanText(draws->heldOut))
                             : error);
}

std::optional<lab::TuningAim> TfrmTune::checkedAim() const {
    if (rdoLift_->isChecked())
        return lab::TuningAim{
            lab::TuningGoal::MostLift, {}, static_cast<double>(txtCeiling_->value())};
    lab::TuningAim aim;
    // 0 leaves targetRate at its default; a field value of 21.5 gives 0.215.
    if (txtTarget_->value() > 0)
        aim.targetRate = txtTarget_->value() / 100;
    return aim;
}

void TfrmTune::start() {
    if (running())
        return;
    // The worker reads this shared snapshot, not the store, so the store may change while the
    // search runs.
    auto stored = std::make_shared<const std::vector<store::Draw>>(context_.store().newestFirst());
    const lab::TuningSpans spans{txtTrain_->value(), txtTest_->value()};
    QString error;
    // The split is checked here so a refusal is shown on the window's thread; the worker repeats
    // the split without an error text and uses its result directly.
    if (!lab::tuningDraws(*stored, spans, &error)) {
        Prompt::info(this, error);
        return;
    }
    const filter::FilterState scheme = source_.request().state;
    auto space = std::make_shared<const lab::TuningSpace>(scheme);
    // The knob list is reset to the same space the worker searches, so choice() below names knobs
    // of that space.
    knobs_->setKnobs(*space);
    lab::TuningOptions options;
    // checkedAim returns a value on every path, so the dereference always has one.
    options.aim = *checkedAim();
    options.knobs = knobs_->choice();
    options.budget = txtBudget_->value();
    // The field allows 0 to kMostSeed, so the value fits unsigned unchanged.
    options.seed = static_cast<unsigned>(txtSeed_->value());
    cancelled_ = false;
    setRunning(true);
    run_.state->setText(QStringLiteral("搜索中…"));
    labSearch_->clear();
    // Everything is captured by value except this, which the reports and the cancel flag are read
    // through.
    worker_.setFuture(QtConcurrent::run([this, scheme, space, stored, spans, options] {
        const auto draws = lab::tuningDraws(*stored, spans, nullptr);
        // Reports go out for every tenth variant and the last one; with a budget of 25 that is
        // after 10, 20 and 25. The best text is built on the worker, from the state of that
        // moment.
        return lab::tuneScheme(
            scheme, *space, *stored, *draws, options, [this](const lab::TuningSearchState& s) {
                // Every tenth variant is enough for the eye.
                if (s.evaluated % 10 == 0 || s.evaluated == s.budget)
                    QMetaObject::invokeMethod(
                        this,
                        [this, evaluated = s.evaluated, budget = s.budget, best = bestText(s)] {
                            // reportSearch ignores reports that arrive after the run has ended.
                            reportSearch(evaluated, budget, best);
                        },
                        Qt::QueuedConnection);
                // Read by tuneScheme after each report; false stops the search.
                return !cancelled_.load();
            });
    }));
}

void TfrmTune::reportSearch(int evaluated, int budget, const QString& best) {
    if (!running())
        return;
    // budget is raised to at least 1 before dividing; 37 of 200 evaluated gives 18%.
    run_.progress->setValue(evaluated * 100 / std::max(budget, 1));
    labSearch_->setText(
        QStringLiteral("已评估 %1/%2 个变体；%3").arg(evaluated).arg(budget).arg(best));
}

void TfrmTune::cancel() {
    if (running())
        cancelled_ = true;
}

void TfrmTune::setRunning(bool running) {
    running_ = running;
    run_.start->setEnabled(!running);
    run_.cancel->setEnabled(running);
    // 应用 and 保存方案 need a shown table and stay disabled during a run.
    cmdApply_->setEnabled(!running && !shown_.rows.empty());
    cmdSave_->setEnabled(!running && !shown_.rows.empty());
    if (running)
        run_.progress->setValue(0);
}

void TfrmTune::runEnded() {
    lab::SchemeTuning tuning = worker_.result();
    // A refused search keeps the previous shown_ and table; only the state line is cleared.
    if (!tuning.refusal.isEmpty()) {
        setRunning(false);
        run_.state->clear();
        Prompt::info(this, tuning.refusal);
        Q_EMIT finished();
        return;
    }
    // shown_ is replaced before setRunning so 应用 and 保存方案 are enabled from the new rows.
    shown_ = std::move(tuning);
    setRunning(false);
    run_.progress->setValue(100);
    // A cancelled search still has rows; they are shown, with "已取消" and the note that they were
    // found before the cancel.
    run_.state->setText(shown_.stopped ? QStringLiteral("已取消") : QStringLiteral("完成"));
    labSearch_->setText(
        QStringLiteral("评估了 %1 个变体%2；%3")
            .arg(shown_.evaluated)
            .arg(shown_.stopped ? QStringLiteral("，下表为取消前找到的变体") : QString())
            .arg(shown_.best
                     ? QStringLiteral("达到目标的最佳方案：%1").arg(shown_.rows[*shown_.best].name)
                     : QStringLiteral("没有达到目标的方案")));
    table_->setTable(lab::tuningTable(shown_));
    // shown_.best indexes shown_.rows; when no variant reached the aim, row 0 is selected.
    const int best = static_cast<int>(shown_.best.value_or(0));
    table_->grid()->selectRow(best);
    table_->grid()->scrollTo(table_->grid()->model()->index(best, 0));
    Q_EMIT finished();
}

const lab::TuningRow* TfrmTune::chosenRow() {
    const int row = table_->grid()->currentIndex().row();
    // currentIndex follows the selection of runEnded or of the user; no current index gives -1 and
    // is refused like a row past the end.
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.rows.size()) {
        Prompt::info(this, QStringLiteral("请先在表中选择一个方案。"));
        return nullptr;
    }
    return &shown_.rows[static_cast<std::size_t>(row)];
}

void TfrmTune::applyVariant() {
    const lab::TuningRow* row = chosenRow();
    if (!row ||
        !Prompt::confirm(
            this,
            QStringLiteral("把“%1”载入投注过滤？当前的过滤设置可用“撤销”恢复。").arg(row->name)))
        return;
    // The state is kept only after the confirmation; a second 应用 overwrites it, so 撤销 returns to
    // the state just before the latest 应用.
    beforeApply_ = source_.request().state;
    source_.applyScheme(row->scheme);
    cmdUndo_->setEnabled(true);
}

void TfrmTune::undoApply() {
    if (!beforeApply_)
        return;
    source_.applyScheme(*beforeApply_);
    // One 撤销 per 应用: the kept state is dropped once it is put back.
    beforeApply_.reset();
    cmdUndo_->setEnabled(false);
}

void TfrmTune::saveVariant() {
    // Nothing is saved when no row is chosen; otherwise the chosen row's scheme goes to
    // saveSchemeAs with the filter directory from the paths.
    if (const lab::TuningRow* row = chosenRow())
        saveSchemeAs(this, context_.paths().filterDir, row->scheme);
}

} // namespace pentad::gui
