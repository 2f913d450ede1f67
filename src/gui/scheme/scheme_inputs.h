#pragma once

#include "core/store/period_range.h"

#include <QStringList>

#include <optional>

class QBoxLayout;
class QComboBox;
class QSpinBox;
class QWidget;

// The inputs the scheme windows share: the prize per bet and a pair of stored periods.
namespace pentad::gui {

// "单注奖金" with the default prize; any whole number can be typed, the range is checked by
// checkedPrize.
QSpinBox* prizeField(const QString& name, QWidget* parent);
// The prize of the field, or nothing after saying why it is refused.
std::optional<int> checkedPrize(QSpinBox* field);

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

} // namespace pentad::gui
