#pragma once

#include "core/app/app_settings.h"
#include "core/app/data_home.h"
#include "core/app/panel_code.h"
#include "core/store/period_range.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>

class QButtonGroup;
class QLabel;
class QStackedWidget;

namespace pentad::gui {

class Panel;
class PanelContext;
class StatusHints;
class TfrmInsert;
class TfrmSet;
class TfrmTouZi;

// The main window: toolbar, menu, status bar and the eight panels of the panel table in one
// stacked area, and the dispatch that rebuilds the view in front after any change. What the
// panels share (store, settings, selectors, status windows, run state) is their context.
class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmMain(const app::DataPaths& paths, QWidget* parent = nullptr);
    ~TfrmMain() override;

    app::PanelCode currentPanel() const;
    int currentViewCode() const;
    Panel& panel(app::PanelCode code) const { return *panels_.at(code); }
    PanelContext& context() const { return *context_; }

    // What every toolbar button and panel menu item runs (SBtnGridDataClick, SBSelectClick
    // ...): bring the panel to the front and, for a panel with views, rebuild its checked one.
    void showPanel(app::PanelCode code);
    // Rebuilds the view of the current-view code, as a click on its radio does.
    void RefreshCurrentView(QObject* sender);
    // The store was written: read the draws again, refill the selectors when periods may
    // have been added, and rebuild the view in front.
    void ReloadDraws(bool periodsAdded);
    void FillPeriodLists();

    QString statusText(int panel) const;
    void setStatusRangeText(const QString& text);

    // The first showing builds the first view once the window is on the screen, so that
    // whatever it asks comes over the window.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildPanels();
    void buildToolBar();
    void buildMenu();
    void buildStatusBar();
    void applyGeometry(const app::WindowGeometry& geometry);
    void writeGeometry();
    void connectStore();
    void rangeChanged(store::RangePair pair);

    // Menu items without a panel of their own.
    void mnuSaveClick();
    void mnuPrintNowClick();
    void mnuPrintAllClick();
    void mnuImportClick();
    void mnuJiaoClick();
    void mnuHelpClick();
    // The manual's page of the panel in front, for F1.
    QString frontPanelHelpTopic() const;
    void mnuGovWebClick();
    void mnuWebClick();
    void mnuAboutClick();
    void mnuInsertClick();
    void mnuChangeClick();
    TfrmInsert& entryDialog();
    void mnuDataDownClick();
    void offerBundledHistory();
    void mnuSetClick();
    void mnuBeiTouClick();

    std::unique_ptr<PanelContext> context_;
    QStackedWidget* views_ = nullptr;
    std::map<app::PanelCode, Panel*> panels_;
    std::map<int, Panel*> viewOwners_; // view code -> the panel that builds it
    std::array<QLabel*, 3> statusPanels_{};
    StatusHints* statusHints_ = nullptr;   // over the middle panel
    QButtonGroup* panelButtons_ = nullptr; // the toolbar's panel buttons, by panel code
    bool shownOnce_ = false;
    bool ended_ = false;
    // Dialogs that live from their first showing to the end of the run.
    TfrmInsert* entryDialog_ = nullptr;
    TfrmSet* settingsDialog_ = nullptr;
    TfrmTouZi* calculator_ = nullptr;
};

} // namespace pentad::gui
