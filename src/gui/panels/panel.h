#pragma once

#include "core/analysis/table.h"
#include "core/app/panel_code.h"
#include "core/store/period_range.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <variant>
#include <vector>

class QAction;

namespace pentad::gui {

class PanelContext;

// What "保存(&S)" writes while a panel is in front: a table as a table file.
struct TableToSave {
    const analysis::Table& table;
    QString dialogTitle; // "保存基本分析表格"
};

// What "保存(&S)" writes while a panel is in front: a chart as a picture.
struct ChartToSave {
    const QWidget& chart;
    QString dialogTitle; // "保存走势图"
};

// The two entries of "打印(&P)".
enum class PrintScope { VisibleArea, AllRecords };

// What an entry of "打印(&P)" prints: a table through the print preview, or a chart on a
// landscape page.
struct TablePrint {
    analysis::Table table;
    QString title;
};
struct ChartPrint {
    const QWidget& chart;
    const QWidget* legend = nullptr; // printed under the chart
    QString title;                   // the view, for the name of the PDF file
};
using PrintTarget = std::variant<TablePrint, ChartPrint>;

// One panel of the main window's view area. A panel gets what it needs of the program
// through its context and never sees the main window; the main window drives every panel
// through this interface alone.
class Panel : public QWidget {
    Q_OBJECT
  public:
    Panel(PanelContext& context, QWidget* parent);

    virtual app::PanelCode code() const = 0;

    // The view codes the panel builds, each behind a radio button; none for panels without
    // views.
    virtual std::vector<int> viewCodes() const { return {}; }
    // The code of the checked view radio, found in the order the panel switch tests them.
    virtual std::optional<int> checkedView() const { return std::nullopt; }
    // Builds a view exactly as a click on its radio button does.
    virtual void buildView(int code);

    // What "保存(&S)" writes now; nothing disables the item.
    virtual std::optional<TableToSave> tableToSave() const { return std::nullopt; }
    virtual std::optional<ChartToSave> chartToSave() const { return std::nullopt; }
    // What an entry of "打印(&P)" prints now; nothing disables the entry.
    virtual std::optional<PrintTarget> printTarget(PrintScope) const { return std::nullopt; }
    // Whether the items would act now. The menu asks each time it opens, so a panel whose
    // table is costly to make answers without making it.
    virtual bool offersPrint(PrintScope scope) const { return printTarget(scope).has_value(); }
    virtual bool offersSave() const { return emptyNotice() || tableToSave() || chartToSave(); }
    // What "保存(&S)" and "打印(&P)" say instead of saving or printing while the panel has
    // nothing to give (the bet filter before a run).
    virtual std::optional<QString> emptyNotice() const { return std::nullopt; }
    // Menu actions of the panel that follow its own item in the menu.
    virtual QList<QAction*> menuActions() { return {}; }
    // The store holds new periods: what follows the newest one is made anew.
    virtual void periodsAdded() {}
    // The run ends: the panel writes back what it keeps in the settings or files.
    virtual void runEnds() {}

  protected:
    PanelContext& context() const { return context_; }
    // The range of the panel's period selectors. Without one (a bound not chosen) it says
    // which bound to choose, when the store has periods to choose from, and gives nothing.
    std::optional<store::PeriodRange> chosenRange(store::RangePair pair);

  private:
    PanelContext& context_;
};

} // namespace pentad::gui
