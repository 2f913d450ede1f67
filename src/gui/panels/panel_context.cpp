#include "gui/panels/panel_context.h"

#include "gui/ledger/ledger_access.h"
#include "gui/store/period_selectors.h"
#include "gui/widgets/status_windows.h"

namespace pentad::gui {

PanelContext::PanelContext(const app::DataPaths& paths, QWidget* window)
    : paths_(paths), settings_(paths.settingsFile), selectors_(new PeriodSelectors(this)),
      progress_(new TfrmProcess(window)), wait_(new TfrmWait(window)),
      ledger_(new LedgerAccess(paths.ledgerFile, settings_, store_, this)) {}

// The status windows go with the context, whether a window owns them or not.
PanelContext::~PanelContext() {
    delete progress_;
    delete wait_;
}

} // namespace pentad::gui
