#pragma once

#include "core/app/app_settings.h"
#include "core/app/data_home.h"
#include "core/app/panel_code.h"
#include "core/store/draw_store.h"

#include <QObject>

class QWidget;

namespace pentad::gui {

class LedgerAccess;
class PeriodSelectors;
class TfrmProcess;
class TfrmWait;

// What the panels share of the program: the data paths and settings, the draw store, the
// period-range selectors, the status windows, and the run state (the panel in front and
// the current-view code). The main window owns one and hands it to every panel; a test
// builds one over a temporary data home and tries a panel alone.
class PanelContext : public QObject {
    Q_OBJECT
  public:
    // `window` owns the status windows and centres them.
    PanelContext(const app::DataPaths& paths, QWidget* window);
    ~PanelContext() override;

    const app::DataPaths& paths() const { return paths_; }
    app::AppSettings& settings() { return settings_; }
    store::DrawStore& store() { return store_; }
    const store::DrawStore& store() const { return store_; }
    PeriodSelectors& selectors() const { return *selectors_; }
    TfrmProcess& progress() const { return *progress_; }
    TfrmWait& wait() const { return *wait_; }
    // The bet ledger beside the draws.
    LedgerAccess& ledger() const { return *ledger_; }

    app::PanelCode currentPanel() const { return currentPanel_; }
    void setCurrentPanel(app::PanelCode panel) { currentPanel_ = panel; }
    int currentViewCode() const { return currentViewCode_; }
    void setCurrentViewCode(int code) { currentViewCode_ = code; }

    // A panel asks for another panel, as its toolbar button would.
    void requestPanel(app::PanelCode panel) { Q_EMIT panelRequested(panel); }
    // The range text of the statistics and omission views, shown in the status bar.
    void showRangeText(const QString& text) { Q_EMIT rangeTextChanged(text); }
    // A passing note for the status bar, such as why a paste was refused.
    void showHint(const QString& text) { Q_EMIT hintShown(text); }

  Q_SIGNALS:
    void panelRequested(app::PanelCode panel);
    void rangeTextChanged(const QString& text);
    void hintShown(const QString& text);

  private:
    app::DataPaths paths_;
    app::AppSettings settings_;
    store::DrawStore store_;
    PeriodSelectors* selectors_;
    TfrmProcess* progress_;
    TfrmWait* wait_;
    LedgerAccess* ledger_;
    app::PanelCode currentPanel_ = app::PanelCode::GridData;
    int currentViewCode_ = 47;
};

} // namespace pentad::gui
