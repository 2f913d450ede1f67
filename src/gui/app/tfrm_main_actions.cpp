// Menu items of the main window that start something outside the panels.

#include "core/store/draw_import.h"
#include "gui/app/about_box.h"
#include "gui/app/first_start.h"
#include "gui/app/help_topics.h"
#include "gui/app/manual.h"
#include "gui/app/panel_table.h"
#include "gui/app/program_start.h"
#include "gui/app/tfrm_main.h"
#include "gui/app/tfrm_set.h"
#include "gui/filter/filter_panel.h"
#include "gui/ledger/ledger_access.h"
#include "gui/ledger/ledger_window.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_context.h"
#include "gui/panels/panel_print.h"
#include "gui/panels/panel_save.h"
#include "gui/store/tfrm_data_down.h"
#include "gui/store/tfrm_insert.h"
#include "gui/tools/tfrm_tou_zi.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/prompt.h"
#include "gui/widgets/status_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace pentad::gui {

namespace {

// Names a file in the running program's own folder, joined with '/'.
QString programFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void openInDesktop(QWidget* parent, const QUrl& url) {
    // A failed open is reported with the URL in display form.
    if (!openOnDesktop(url))
        Prompt::info(parent, QStringLiteral("无法打开 %1").arg(url.toDisplayString()));
}

} // namespace

void TfrmMain::mnuImportClick() {
    const QString file = Prompt::openFileName(
        this, QStringLiteral("导入数据"), QStringLiteral("开奖数据 (*.csv *.txt);;所有文件 (*)"));
    // An empty name ends the import before the store check or any progress window.
    if (file.isEmpty())
        return;
    if (!context_->store().isOpen()) {
        Prompt::info(this, QStringLiteral("开奖数据库没有打开，无法导入。"));
        return;
    }
    QString error;
    TfrmProcess& progress = context_->progress();
    progress.setState(QStringLiteral("导入进度"));
    progress.setPercent(0);
    // The progress window is shown before the import and hidden after it whatever the result; the
    // callback forwards each percent the import reports.
    progress.showOver();
    const auto report =
        store::importDrawFile(context_->store(), file, &error,
                              [&progress](int percent) { progress.setPercent(percent); });
    progress.hide();
    if (!report) {
        Prompt::info(this, error);
        return;
    }
    // Only an import that added draws reloads them and refills the period lists; the summary shows
    // either way.
    if (report->added > 0)
        ReloadDraws(true);
    Prompt::info(this, QStringLiteral("导入完成：") + store::describeImport(*report));
}

void TfrmMain::mnuSaveClick() {
    savePanel(this, panel(currentPanel()));
}

// The panel's name on the toolbar, for the name of a printout's file.
static QString panelCaption(app::PanelCode code) {
    // The caption is stored in the panel table as UTF-8 bytes.
    return QString::fromUtf8(panelRow(code).button.caption);
}

void TfrmMain::mnuPrintNowClick() {
    // Both print items send the front panel; they differ only in PrintScope.
    printPanel(this, panel(currentPanel()), PrintScope::VisibleArea, panelCaption(currentPanel()));
}

void TfrmMain::mnuPrintAllClick() {
    printPanel(this, panel(currentPanel()), PrintScope::AllRecords, panelCaption(currentPanel()));
}

// The intersection tool, built and installed beside this program, shares its data home.
void TfrmMain::mnuJiaoClick() {
    const QString tool = programFile(QStringLiteral("overlap"));
    const QString shown = QDir::toNativeSeparators(tool);
    // The tool is looked for only in the program's folder; a missing or non-executable file gives
    // a warning without any start attempt.
    if (!QFileInfo(tool).isExecutable()) {
        Prompt::warn(this, QStringLiteral("找不到交集运算程序：%1").arg(shown));
        return;
    }
    // --home passes this program's data home; the tool starts detached in the program's folder, so
    // nothing waits for it to end.
    if (!startProgram(tool, {QStringLiteral("--home"), context_->paths().home},
                      QCoreApplication::applicationDirPath()))
        Prompt::warn(this, QStringLiteral("无法启动交集运算程序：%1").arg(shown));
}

void TfrmMain::mnuHelpClick() {
    openManual(this, QCoreApplication::applicationDirPath(), kManualContents);
}

QString TfrmMain::frontPanelHelpTopic() const {
    const QString page = helpTopic(panel(currentPanel()).objectName());
    // A panel without a help page falls back to the contents.
    return page.isEmpty() ? kManualContents : page;
}

void TfrmMain::mnuGovWebClick() {
    openInDesktop(this, QUrl(context_->settings().webAddress(app::WebSite::Official)));
}

void TfrmMain::mnuWebClick() {
    openInDesktop(this, QUrl(context_->settings().webAddress(app::WebSite::Home)));
}

void TfrmMain::mnuAboutClick() {
    const app::AppSettings& settings = context_->settings();
    TfrmAbout about(settings.webAddress(app::WebSite::Official),
                    settings.webAddress(app::WebSite::Home), this);
    about.exec();
}

TfrmInsert& TfrmMain::entryDialog() {
    // Made on first use and kept; drawsChanged drives ReloadDraws with its periods-added flag.
    if (!entryDialog_) {
        entryDialog_ = new TfrmInsert(context_->store(), this);
        connect(entryDialog_, &TfrmInsert::drawsChanged, this, &TfrmMain::ReloadDraws);
    }
    return *entryDialog_;
}

void TfrmMain::mnuInsertClick() {
    // One dialog serves both insert and change, so the mode is set before each exec.
    entryDialog().setMode(TfrmInsert::Mode::Insert);
    entryDialog().exec();
}

void TfrmMain::mnuChangeClick() {
    entryDialog().setMode(TfrmInsert::Mode::Change);
    entryDialog().exec();
}

// 投注记录: a window kept from its first opening; a record opens in the bet filter.
void TfrmMain::mnuLedgerClick() {
    // A false result from the ledger call ends here before any window is made.
    if (!context_->ledger().ledger(this))
        return;
    if (!ledgerWindow_) {
        auto* filter = qobject_cast<FilterPanel*>(&panel(app::PanelCode::Select));
        ledgerWindow_ = new TfrmLedger(
            *context_,
            {[filter](const std::vector<int>& bets) { return filter->openBets(bets); },
             [filter](const filter::FilterState& scheme, const QString& name) {
                 return filter->openScheme(scheme, name);
             }},
            this);
    }
    // Each opening refreshes the kept window and brings it forward.
    ledgerWindow_->refresh();
    ledgerWindow_->show();
    ledgerWindow_->raise();
    ledgerWindow_->activateWindow();
}

// Whatever the download did, the ranges start again from their defaults.
void TfrmMain::mnuDataDownClick() {
    TfrmDataDown dialog(context_->store(), context_->settings(), this);
    dialog.exec();
    // Reloads with periodsAdded true after each download dialog, even a cancelled one.
    ReloadDraws(true);
}

void TfrmMain::offerBundledHistory() {
    // Reloads only when the offer reports that history was added.
    if (gui::offerBundledHistory(this, context_->store(), context_->settings(),
                                 QCoreApplication::applicationDirPath()))
        ReloadDraws(true);
}

void TfrmMain::mnuSetClick() {
    if (!settingsDialog_) {
        settingsDialog_ = new TfrmSet(context_->settings(), this);
        // A save rebuilds the front view so that it reflects the new settings.
        connect(settingsDialog_, &TfrmSet::saved, this, [this] { RefreshCurrentView(this); });
    }
    settingsDialog_->exec();
}

void TfrmMain::mnuBeiTouClick() {
    // Made once and kept for the run, like the other dialogs.
    if (!calculator_)
        calculator_ = new TfrmTouZi(this);
    calculator_->exec();
}

} // namespace pentad::gui
