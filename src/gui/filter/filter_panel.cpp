/*
 * Builds the bet filter panel and runs a filter. The constructor puts the position pads above the
 * FilterPages in a splitter beside the result column, wires the 设置 dialogs and the generate
 * signal, then restores the automatic filter file, refills the pads and lists the bet periods.
 * state() joins the five pad texts with what the pages read into the same FilterState. request()
 * adds the 根据结果 candidates and the draw history, and cmdSelectClick checks it, settles skipped
 * entries, runs it under the progress window and replaces the results. runEnds stores the
 * automatic filter and the splitter height, the latter only once showEvent has set shownOnce_.
 */
#include "gui/filter/filter_panel.h"

#include "core/analysis/print_tables.h"
#include "core/filter/filter_request.h"
#include "core/filter/position_pads.h"
#include "core/filter/set_generation.h"
#include "core/filter/skipped_entries.h"
#include "core/store/period_range.h"
#include "gui/dialogs/setting_dialogs.h"
#include "gui/filter/filter_pages.h"
#include "gui/filter/live_count.h"
#include "gui/filter/position_pad.h"
#include "gui/filter/result_model.h"
#include "gui/panels/panel_context.h"
#include "gui/widgets/key_rules.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/status_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace pentad::gui {

FilterPanel::FilterPanel(PanelContext& context, QWidget* parent) : Panel(context, parent) {
    auto* row = new QHBoxLayout(this);
    // buildSplitter must come before buildResults: buildResults calls buildLiveCount, which
    // connects pages_, pads_ and chkSResult_, and those are only made by buildSplitter and
    // buildPads.
    row->addWidget(buildSplitter(), 1);
    row->addWidget(buildResults());
    connect(pages_, &FilterPages::generateRequested, this, &FilterPanel::generateSets);
    dialogs_ = std::make_unique<SettingDialogs>(this);
    // The opener treats the row's value field as a QLineEdit, passes its text to the dialog, and
    // writes back only when open returns a value; otherwise the field keeps its text.
    pages_->setDialogOpener([this](const filter::ConditionSpec& row) {
        auto* field = static_cast<QLineEdit*>(pages_->control(row.valueField));
        if (const auto text = dialogs_->open(row, field->text()))
            field->setText(*text);
    });
    munOpenResult_ = new QAction(QStringLiteral("打开结果 (&O)"), this);
    munOpenResult_->setObjectName(QStringLiteral("munOpenResult"));
    connect(munOpenResult_, &QAction::triggered, this, &FilterPanel::munOpenResultClick);
    buildSchemeActions();
    // Refused pastes in the pages and in the setting dialogs alike.
    connect(&PasteRefusals::instance(), &PasteRefusals::refused, &context, &PanelContext::showHint);

    // The file is applied before setAllPads, so the pads it held are overwritten with all digits
    // while its page conditions stay.
    if (context.settings().autoSaveFilter())
        openAutomaticFilter();
    setAllPads();
    fillBetPeriods();
    // The box was set from the settings in buildLiveCount; later toggles switch the live count
    // through that function's lambda.
    liveCount_->setEnabled(chkLiveCount_->isChecked());
}

void FilterPanel::runEnds() {
    if (context().settings().autoSaveFilter())
        saveAutomaticFilter();
    // Before the first show the splitter has no sizes of its own, so saving then would overwrite
    // the stored height. The first size is the pads' height.
    if (shownOnce_)
        context().settings().setFilterPadsHeight(splitter_->sizes().constFirst());
}

void FilterPanel::showEvent(QShowEvent* event) {
    Panel::showEvent(event);
    shownOnce_ = true;
}

QSplitter* FilterPanel::buildSplitter() {
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("splitSelect"));
    splitter_->addWidget(buildPads());
    pages_ = new FilterPages(this); // after the pads, so that Tab goes from them to the pages
    splitter_->addWidget(pages_);
    // Extra height on resizing goes to the pages, and they cannot be collapsed away.
    splitter_->setStretchFactor(1, 1);
    splitter_->setCollapsible(1, false);
    // A stored height of zero or more gives the pads that much; QWIDGETSIZE_MAX lets the pages
    // take the rest. A negative value leaves Qt's own split.
    if (const int height = context().settings().filterPadsHeight(); height >= 0)
        splitter_->setSizes({height, QWIDGETSIZE_MAX});
    return splitter_;
}

// The fifty periods after the newest stored one.
void FilterPanel::fillBetPeriods() {
    // Clearing first lets periodsAdded call this again without appending a second list.
    cmbSItem_->clear();
    cmbSItem_->addItems(
        store::betPeriods(context().store().newestPeriod(), QDate::currentDate().year()));
    cmbSItem_->setCurrentIndex(0);
}

FilterPanel::~FilterPanel() = default;

QWidget* FilterPanel::buildPads() {
    auto* box = new QGroupBox(QStringLiteral(" 号码选择 "), this);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(2);
    // The order W, Q, B, S, G fixes pads_ indices 0 to 4, which state() and applyState() match
    // against state.pads by index.
    const std::array<std::pair<const char*, const char*>, 5> positions = {
        {{"W", "万位："}, {"Q", "千位："}, {"B", "百位："}, {"S", "十位："}, {"G", "个位："}}};
    for (std::size_t i = 0; i < 5; ++i) {
        pads_[i] = new PositionPad(QString::fromLatin1(positions[i].first),
                                   QString::fromUtf8(positions[i].second), box);
        column->addWidget(pads_[i]);
    }
    auto* options = new QHBoxLayout;
    chkSResult_ = new QCheckBox(QStringLiteral("根据结果"), box);
    chkSResult_->setObjectName(QStringLiteral("chkSResult"));
    chkSResult_->setToolTip(QStringLiteral("以结果为投注范围进行再过滤"));
    options->addWidget(chkSResult_);
    options->addSpacing(16);
    options->addWidget(new QLabel(QStringLiteral("投注期号："), box));
    cmbSItem_ = new QComboBox(box);
    cmbSItem_->setObjectName(QStringLiteral("cmbSItem"));
    options->addWidget(cmbSItem_);
    options->addStretch(1);
    column->addLayout(options);
    return box;
}

filter::FilterState FilterPanel::state() const {
    filter::FilterState s;
    // The pads are written first; readInto then fills the page conditions of the same state.
    for (std::size_t i = 0; i < 5; ++i)
        s.pads[i] = pads_[i]->text();
    pages_->readInto(s);
    return s;
}

void FilterPanel::applyState(const filter::FilterState& state) {
    for (std::size_t i = 0; i < 5; ++i)
        pads_[i]->setText(state.pads[i]);
    // The pages apply their part after the pads, running the enable rule as ticks by the user
    // would.
    pages_->applyState(state);
}

void FilterPanel::setAllPads() {
    for (PositionPad* pad : pads_)
        pad->setText(filter::kAllDigits);
}

// Used both by the run and, through a lambda, by the live count, so it only reads the controls.
// The result bets are copied only while 根据结果 is ticked.
filter::FilterRequest FilterPanel::request() const {
    filter::FilterRequest request;
    request.state = state();
    request.byResults = chkSResult_->isChecked();
    if (request.byResults)
        request.results = results_->bets();
    request.draws = filter::historyOf(context().store().newestFirst());
    return request;
}

bool FilterPanel::settleSkippedEntries(filter::FilterState& state) {
    // Each skipped condition is asked about in turn. A refusal turns to that field and stops the
    // run; conditions settled before it keep their new text.
    for (const filter::SkippedCondition& skipped : filter::skippedConditions(state)) {
        if (!Prompt::confirm(this, filter::skippedEntriesQuestion(skipped))) {
            pages_->showControl(skipped.row->valueField);
            return false;
        }
        if (skipped.allPositionsText) {
            // The all-positions text goes into both the field and the state, so the run uses
            // exactly what the user now sees.
            static_cast<QLineEdit*>(pages_->control(skipped.row->valueField))
                ->setText(*skipped.allPositionsText);
            state.setText(skipped.row->valueField, *skipped.allPositionsText);
        }
    }
    return true;
}

void FilterPanel::cmdSelectClick() {
    filter::FilterRequest request = this->request();
    // A non-empty refusal text stops the run before anything is asked or shown.
    if (const QString refusal = filter::refusalOf(request); !refusal.isEmpty()) {
        Prompt::info(this, refusal);
        return;
    }
    if (!settleSkippedEntries(request.state))
        return;
    TfrmProcess& progress = context().progress();
    progress.setState(QStringLiteral("过滤进度"));
    progress.showOver();
    // The callback forwards each percent to the progress window and returns true every time.
    filter::FilterOutcome outcome = filter::runFilterRequest(request, [&progress](int percent) {
        progress.setPercent(percent);
        return true;
    });
    progress.setPercent(100);
    progress.hide();
    // An empty result (a pad left empty, say) replaces the bets only when the user agrees.
    if (outcome.run.results.empty() && results_->rowCount() > 0 &&
        !Prompt::confirm(this,
                         QStringLiteral("过滤结果为0注，当前的%1注投注结果将被清空，是否继续？")
                             .arg(results_->rowCount())))
        return;
    // The run's results are moved into the model, then the count and cost labels follow.
    results_->setResults(std::move(outcome.run.results));
    showCount();
}

void FilterPanel::cmdClearClick() {
    if (!Prompt::confirm(this, QStringLiteral("重置过滤将取消所有过滤条件，是否继续？")))
        return;
    // resetFilter works on a copy of the whole current state, which is then applied to pads and
    // pages together.
    filter::FilterState s = state();
    filter::resetFilter(s);
    applyState(s);
}

void FilterPanel::generateSets(filter::ClassFamily family) {
    const auto draws = filter::historyOf(context().store().newestFirst());
    const filter::GeneratedSets sets = family == filter::ClassFamily::Neighbour
                                           ? filter::generateNeighbourSets(draws)
                                           : filter::generateRepeatSets(draws);
    // A non-empty shortage text stops here before any field is touched.
    if (!sets.shortage.isEmpty()) {
        Prompt::info(this, sets.shortage);
        return;
    }
    for (const auto& [name, text] : sets.fields)
        static_cast<QLineEdit*>(pages_->control(name))->setText(text);
}

std::optional<PrintTarget> FilterPanel::printTarget(PrintScope scope) const {
    if (scope != PrintScope::AllRecords)
        return std::nullopt;
    // The totals come from the count and cost labels, so they match the last showCount.
    return TablePrint{
        analysis::groupedBets(results_->bets(), labSCount_->text(), labSCost_->text()),
        QStringLiteral("投注过滤结果")};
}

std::optional<TableToSave> FilterPanel::tableToSave() const {
    if (results_->rowCount() == 0)
        return std::nullopt;
    // Built into the mutable member because this method is const.
    savedResults_ = analysis::betList(results_->bets());
    return TableToSave{savedResults_, QStringLiteral("保存过滤结果")};
}

std::optional<QString> FilterPanel::emptyNotice() const {
    if (results_->rowCount() > 0)
        return std::nullopt;
    return QStringLiteral("您还没有投注或是投注结果为0注。");
}

} // namespace pentad::gui
