/*
 * Builds the main window and routes its panels. The constructor opens the draw store and the
 * ledger, then makes the panels from the panel table. It builds the toolbar, menu and status bar
 * after the panels, since these read the panels and the status labels. Signals from the context
 * and the period selectors then lead to showPanel and RefreshCurrentView. viewOwners_ maps each
 * view code to the panel that builds it, so a refresh rebuilds only the view in front.
 */
#include "gui/app/tfrm_main.h"

#include "core/app/calendar_text.h"
#include "core/app/product.h"
#include "core/store/store_backup.h"
#include "gui/app/help_topics.h"
#include "gui/app/manual.h"
#include "gui/app/panel_table.h"
#include "gui/app/status_hints.h"
#include "gui/ledger/ledger_access.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTimer>

namespace pentad::gui {

TfrmMain::TfrmMain(const app::DataPaths& paths, QWidget* parent)
    : QMainWindow(parent), context_(std::make_unique<PanelContext>(paths, this)) {
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(product::kTitle);
    setMinimumSize(800, 572);
    connectStore();
    context_->ledger().openAtStart(this);
    buildPanels();
    buildToolBar();
    buildMenu();
    buildStatusBar();
    // An application-wide filter: the help key asks for the front panel's topic and opens that
    // page of the manual beside the program.
    qApp->installEventFilter(
        new HelpKey([this] { return frontPanelHelpTopic(); },
                    [](QWidget* from, const QString& page) {
                        openManual(from, QCoreApplication::applicationDirPath(), page);
                    },
                    this));

    applyGeometry(context_->settings().windowGeometry());
    const QDate today = QDate::currentDate();
    // statusPanels_ is only filled by buildStatusBar above; index 2 is the date, 0 the game, and 1
    // the range text under the hints.
    statusPanels_[2]->setText(app::dateAndWeekdayText(
        today, QLocale(QLocale::Chinese, QLocale::China).toString(today, QLocale::ShortFormat)));
    statusPanels_[0]->setText(QStringLiteral("当前玩法：体彩排列5"));
    FillPeriodLists();
    // Connected after the first fill, so any rangeChanged that the fill emits reaches no panel.
    connect(&context_->selectors(), &PeriodSelectors::rangeChanged, this, &TfrmMain::rangeChanged);
    connect(context_.get(), &PanelContext::panelRequested, this, &TfrmMain::showPanel);
    connect(context_.get(), &PanelContext::rangeTextChanged, this, &TfrmMain::setStatusRangeText);
    connect(context_.get(), &PanelContext::hintShown, this,
            [this](const QString& text) { statusHints_->showHint(text, 5000); });
}

// The panels go before the context they hold on to.
TfrmMain::~TfrmMain() {
    // Deleting the stacked area here destroys the panels while context_, which they reference,
    // still exists; otherwise the unique_ptr member would be destroyed before QObject deletes the
    // children.
    delete takeCentralWidget();
}

void TfrmMain::buildPanels() {
    views_ = new QStackedWidget(this);
    views_->setObjectName(QStringLiteral("viewArea"));
    for (const PanelRow& row : panelTable()) {
        // A view code listed by two panels ends up owned by the later one in the table.
        Panel* panel = row.make(*context_, views_);
        panel->setObjectName(QString::fromLatin1(row.objectName));
        panels_[row.code] = panel;
        for (int code : panel->viewCodes())
            viewOwners_[code] = panel;
        views_->addWidget(panel);
    }
    setCentralWidget(views_);
}

void TfrmMain::applyGeometry(const app::WindowGeometry& g) {
    move(g.left, g.top);
    resize(g.width, g.height);
    // Stored state codes: 1 normal, 2 minimized, 3 maximized, the same codes that writeGeometry
    // writes.
    switch (g.state) {
    case 1: setWindowState(Qt::WindowNoState); break;
    case 2: setWindowState(Qt::WindowMinimized); break;
    case 3: setWindowState(Qt::WindowMaximized); break;
    default: break; // any other value leaves the state as designed
    }
}

void TfrmMain::writeGeometry() {
    app::WindowGeometry g;
    g.top = pos().y();
    g.left = pos().x();
    g.width = width();
    g.height = height();
    g.state = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    context_->settings().setWindowGeometry(g);
}

// A damaged store with a backup offers the backup; whatever stays refused, the program runs
// without draws and the file is left as it was.
void TfrmMain::connectStore() {
    store::DrawStore& store = context_->store();
    const QString& path = context_->paths().drawsFile;
    store::StoreOpening opening = store.open(path);
    if (opening.canRestore() &&
        Prompt::confirm(this, opening.message +
                                  QStringLiteral("\n\n有备份 %1，是否恢复备份？")
                                      .arg(QDir::toNativeSeparators(store::backupPathOf(path))))) {
        const store::RestoreResult restored = store::restoreBackup(path);
        Prompt::info(this, restored.message);
        // Reopened only after a successful restore, so the check below judges the restored file; a
        // refused or failed restore keeps the first result.
        if (restored.ok)
            opening = store.open(path);
    }
    if (!opening.ok())
        Prompt::info(this,
                     opening.message + QStringLiteral("\n程序将在没有开奖数据的情况下运行。"));
}

void TfrmMain::FillPeriodLists() {
    context_->selectors().fill(context_->store().periodTextsOldestFirst());
}

app::PanelCode TfrmMain::currentPanel() const {
    return context_->currentPanel();
}

int TfrmMain::currentViewCode() const {
    return context_->currentViewCode();
}

void TfrmMain::RefreshCurrentView(QObject*) {
    // A current-view code that no panel claims rebuilds nothing.
    if (const auto it = viewOwners_.find(context_->currentViewCode()); it != viewOwners_.end())
        it->second->buildView(it->first);
}

void TfrmMain::ReloadDraws(bool periodsAdded) {
    QString error;
    // A failed reload shows the error and returns before the ledger is settled or any view
    // changes.
    if (!context_->store().reload(&error)) {
        Prompt::info(this, error);
        return;
    }
    context_->ledger().settle(this);
    if (periodsAdded) {
        FillPeriodLists();
        // Every panel hears periodsAdded after the selectors refill and before the front view
        // rebuilds.
        for (const auto& [code, shown] : panels_)
            shown->periodsAdded();
    }
    RefreshCurrentView(this);
}

void TfrmMain::setStatusRangeText(const QString& text) {
    statusPanels_[1]->setText(text);
}

QString TfrmMain::statusText(int panel) const {
    return statusPanels_.at(static_cast<std::size_t>(panel))->text();
}

void TfrmMain::showPanel(app::PanelCode code) {
    // panel(code) uses map::at, so a code without a panel throws here before anything changes.
    const PanelRow* row = &panelRow(code);
    Panel& shown = panel(code);
    views_->setCurrentWidget(&shown);
    context_->setCurrentPanel(code);
    // Keeps the toolbar in step when the panel came from a menu or a signal; a code with no button
    // is skipped.
    if (QAbstractButton* button = panelButtons_->button(static_cast<int>(code)))
        button->setChecked(true);
    if (!row->keepsRangeText)
        setStatusRangeText(QString());
    if (shown.viewCodes().empty())
        return;
    // With no checked view, the previous current-view code stays and is rebuilt.
    if (const auto checked = shown.checkedView())
        context_->setCurrentViewCode(*checked);
    RefreshCurrentView(this);
}

void TfrmMain::rangeChanged(store::RangePair pair) {
    switch (store::followUp(pair)) {
    case store::RangeFollowUp::RebuildBasicPanel: showPanel(app::PanelCode::GridData); break;
    case store::RangeFollowUp::RefreshCurrentView:
        RefreshCurrentView(&context_->selectors());
        break;
    case store::RangeFollowUp::RebuildAdvancedPanel: showPanel(app::PanelCode::Ad); break;
    case store::RangeFollowUp::Nothing: break;
    }
}

void TfrmMain::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    // std::exchange sets shownOnce_ and returns its old value, so only the first showing brings up
    // GridData and queues the history offer.
    if (visible && !std::exchange(shownOnce_, true)) {
        showPanel(app::PanelCode::GridData);
        QTimer::singleShot(0, this, &TfrmMain::offerBundledHistory);
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // ended_ limits geometry writing and runEnds to the first close; every close is still
    // accepted.
    if (!std::exchange(ended_, true)) {
        writeGeometry();
        for (const auto& [code, panel] : panels_)
            panel->runEnds();
    }
    event->accept();
}

} // namespace pentad::gui
