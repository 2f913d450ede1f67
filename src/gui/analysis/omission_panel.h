#pragma once

#include "core/analysis/omission_report.h"
#include "gui/analysis/report_panel.h"

class QMenu;
class QTableView;

namespace pentad::gui {

class TableModel;

// The omission panel: the grid tsYL with its sort menu and sorting headings, and at the right
// the range and the 43 view radios on three pages. The sort kind holds across views until the
// default sort is chosen again.
class OmissionPanel : public ReportPanel {
    Q_OBJECT
  public:
    OmissionPanel(PanelContext& context, QWidget* parent);

    app::PanelCode code() const override { return app::PanelCode::Miss; }
    void buildView(int code) override;
    std::optional<TableToSave> tableToSave() const override;
    std::optional<PrintTarget> printTarget(PrintScope scope) const override;

    analysis::YLSortKind sortKind() const { return YLSortKind_; }

  private:
    QWidget* makeSettingsColumn();
    QMenu* makeSortMenu();
    void sortBy(analysis::YLSortKind kind);
    void headingClicked(int column);
    void showSortIndicator();

    QTableView* tsYL_ = nullptr;
    TableModel* model_ = nullptr;
    analysis::YLSortKind YLSortKind_ = analysis::YLSortKind::Default;
};

} // namespace pentad::gui
