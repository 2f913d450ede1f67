#pragma once

#include "core/store/draw.h"
#include "core/store/period_range.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// The inputs the scheme windows share: the prize per bet and a pair of stored periods.
namespace pentad::gui {

// A button that a Return in a field of the window does not press.
QPushButton* plainButton(const QString& name, const QString& caption, QWidget* parent);

// "单注奖金" with the default prize; any whole number can be typed, the range is checked by
// checkedPrize.
QSpinBox* prizeField(const QString& name, QWidget* parent);
// The prize of the field, or nothing after saying why it is refused.
std::optional<int> checkedPrize(QSpinBox* field);

// The row that starts a run: "单注奖金", 开始, 取消, the progress and the state line. `name`
// names the controls: "txt" + name + "Prize", "cmd" + name + "Start" and "Cancel", "prg" + name
// and "lab" + name + "State".
struct RunRow {
    QSpinBox* prize;
    QPushButton* start;
    QPushButton* cancel;
    QProgressBar* progress;
    QLabel* state;
};
// Makes the row and adds it to `column`; without `withPrize` the row has no prize (null).
RunRow addRunRow(QBoxLayout* column, const QString& name, QWidget* parent, bool withPrize = true);

// Two selectors of the stored periods, "起始期号" and "终止期号".
struct PeriodPair {
    PeriodPair(const QString& name, QWidget* parent);
    // Adds the captions and the selectors to `row`.
    void addTo(QBoxLayout* row) const;
    // Lists the periods; the first selector starts at `fromIndex` from the end, the second
    // at the newest.
    void fill(const QStringList& oldestFirst, int fromIndexFromEnd);
    // The chosen range, or nothing after saying why it is refused.
    std::optional<pentad::store::PeriodRange> checkedRange() const;

    QComboBox* from;
    QComboBox* to;
};

// The draws a scheme is tested on: "最近" N draws or a "期号范围", as the backtest takes them.
// `name` names the controls: "rdo" + name + "Last", "txt" + name + "Draws", "rdo" + name +
// "Range" and the period pair "cbo" + name + "From" / "To".
struct DrawSpan {
    DrawSpan(const QString& name, QWidget* parent);
    // Adds the controls as a row of their own to `column`.
    void addRowTo(QBoxLayout* column) const;
    // Lists the stored periods; the span starts as the newest 30 draws.
    void fill(const QStringList& oldestFirst);
    // The stored draws the span names, oldest first, or nothing after saying why.
    std::optional<std::vector<pentad::store::Draw>>
    checkedTargets(std::span<const pentad::store::Draw> newestFirst) const;

    QRadioButton* last;
    QSpinBox* draws;
    QRadioButton* byPeriods;
    PeriodPair periods;
};

} // namespace pentad::gui
