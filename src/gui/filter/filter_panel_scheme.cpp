// The scheme check of the bet filter: the menu items and the windows of 条件统计, 方案回测,
// 兑奖, 方案对比 and 方案优化, which read the scheme and the listed bets through a SchemeSource;
// and the item 记入投注记录.

#include "gui/filter/filter_panel.h"

#include "core/store/draw_store.h"
#include "gui/filter/result_model.h"
#include "gui/panels/panel_context.h"
#include "gui/scheme/backtest_window.h"
#include "gui/scheme/compare_window.h"
#include "gui/scheme/prize_window.h"
#include "gui/scheme/steps_window.h"
#include "gui/scheme/tune_window.h"

#include <QAction>

namespace pentad::gui {

namespace {

// Brings a scheme window to the front.
void present(QDialog* window) {
    // Showing, raising and activating together brings back a hidden window and moves one behind
    // others to the front with focus.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void FilterPanel::buildSchemeActions() {
    // Each action is a child of the panel, so Qt deletes it with the panel. It gets an object name
    // to be found by, and its triggered signal runs the given member slot. The "(&K)" part of a
    // caption marks its mnemonic key.
    const auto action = [this](const char* name, const char* caption, void (FilterPanel::*slot)()) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    munSteps_ = action("munSteps", "条件统计(&K)", &FilterPanel::munStepsClick);
    munBacktest_ = action("munBacktest", "方案回测(&B)", &FilterPanel::munBacktestClick);
    munPrize_ = action("munPrize", "兑奖(&J)", &FilterPanel::munPrizeClick);
    munCompare_ = action("munCompare", "方案对比(&D)", &FilterPanel::munCompareClick);
    munTune_ = action("munTune", "方案优化(&Y)", &FilterPanel::munTuneClick);
    munLedgerAdd_ = action("munLedgerAdd", "记入投注记录(&L)", &FilterPanel::cmdLedgerAddClick);
}

// Each of the six callbacks captures `this` and reads the panel when it is called, not when the
// source is built. A window made once therefore always sees the current scheme, bets and draws.
// The windows are parented to the panel, so they go before these captures would dangle.
SchemeSource FilterPanel::schemeSource() {
    const auto putResults = [this](std::vector<filter::FilterResult> results) {
        // When `mayReplaceResults` refuses, the grid is left as it is and false tells the window
        // its results were not taken.
        if (!mayReplaceResults())
            return false;
        results_->setResults(std::move(results));
        showCount();
        return true;
    };
    return {[this] { return request(); },
            [this] { return results_->bets(); },
            [this] { return context().store().newestFirst(); },
            [this] { return schemeName(); },
            putResults,
            [this](const filter::FilterState& scheme) { applyState(scheme); }};
}

void FilterPanel::munStepsClick() {
    // Each window is built once on first use and reused; its member pointer keeps it.
    if (!steps_)
        steps_ = new TfrmSteps(schemeSource(), this);
    // 条件统计 is refreshed on every opening, visible or not.
    steps_->refresh();
    present(steps_);
}

void FilterPanel::munBacktestClick() {
    // On a later opening the periods are refilled only when the window is hidden and no run is
    // going, so a visible or running window keeps its state.
    if (!backtest_)
        backtest_ = new TfrmBacktest(context(), schemeSource(), this);
    else if (!backtest_->isVisible() && !backtest_->running())
        backtest_->fillPeriods();
    present(backtest_);
}

void FilterPanel::munPrizeClick() {
    // 兑奖 has no run to wait for, so being hidden is enough to refill its periods.
    if (!prize_)
        prize_ = new TfrmPrize(context(), schemeSource(), this);
    else if (!prize_->isVisible())
        prize_->fillPeriods();
    present(prize_);
}

void FilterPanel::munCompareClick() {
    if (!compare_)
        compare_ = new TfrmCompare(context(), schemeSource(), this);
    else if (!compare_->isVisible() && !compare_->running())
        compare_->fillPeriods();
    present(compare_);
}

void FilterPanel::munTuneClick() {
    // The tune window refreshes on reopening only when it is hidden and not running.
    if (!tune_)
        tune_ = new TfrmTune(context(), schemeSource(), this);
    else if (!tune_->isVisible() && !tune_->running())
        tune_->refresh();
    present(tune_);
}

} // namespace pentad::gui
