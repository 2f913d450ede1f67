#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/filter_state.h"

#include <QTabWidget>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QVBoxLayout;

namespace pentad::gui {

// The ten filter pages ("过滤1" .. "过滤10"), built from the catalogue: every group box with
// its caption, every condition with its controls named as the catalogue names them. The
// widgets hold the values; state() and applyState() turn them into a FilterState and back.
// A tab's caption counts the page's enabled conditions ("过滤3 (2)"). The enable boxes,
// value areas, 设置 buttons and 容错 boxes of a page's group boxes share one set of columns.
class FilterPages : public QTabWidget {
    Q_OBJECT
  public:
    explicit FilterPages(QWidget* parent);

    // The condition controls (not the pads) as a state, and back. Applying runs the enable
    // rule as a user's own ticks would.
    void readInto(pentad::filter::FilterState& state) const;
    void applyState(const pentad::filter::FilterState& state);

    QWidget* control(const QString& name) const;
    // Turns to the control's page and gives it the focus.
    void showControl(const QString& name);

    // What a row's "设置" button opens. Without an opener the buttons stay disabled.
    using DialogOpener = std::function<void(const pentad::filter::ConditionSpec&)>;
    void setDialogOpener(DialogOpener opener);

  Q_SIGNALS:
    // A tick, a field, a radio or a combo changed what a run would do.
    void conditionsChanged();
    // The generate button of a family's set fields (cmdSLGC / cmdSFGZ) was pressed.
    void generateRequested(pentad::filter::ClassFamily family);

  private:
    QWidget* buildPage(int page);
    void addRow(QGridLayout* grid, int row, const pentad::filter::ConditionSpec& spec,
                QWidget* box);
    QWidget* makeControl(const pentad::filter::ControlSpec& spec, QWidget* parent);
    // Emits conditionsChanged whenever the control's value changes.
    void reportChanges(QWidget* control);
    void fillValueArea(QVBoxLayout* area, const pentad::filter::ConditionSpec& spec,
                       QWidget* parent);
    void applyControls(const pentad::filter::FilterState& state);
    void applyEnableRule(const pentad::filter::ConditionSpec& spec);
    // A red frame and a tooltip while the field holds entries the run would skip.
    void markSkippedEntries(const pentad::filter::ConditionSpec& spec);
    void applyEnableRules();
    void showEnabledCounts();
    // Gives the columns of every group box on the page the widths of the widest.
    static void alignColumns(const std::vector<QGridLayout*>& grids);

    std::map<QString, QWidget*> controls_;
    std::map<QString, QAbstractButton*> buttons_;
    DialogOpener openDialog_;
};

} // namespace pentad::gui
