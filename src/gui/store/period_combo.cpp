#include "gui/store/period_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace pentad::gui {

PeriodCombo::PeriodCombo(QWidget* parent) : QComboBox(parent) {
    setMaxVisibleItems(kVisiblePeriods);
    // Without this some styles open the list over the whole screen and ignore the row limit.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int PeriodCombo::rowNamedBy(const QString& typed) const {
    if (typed.isEmpty())
        return -1;
    for (int row = 0; row < count(); ++row)
        if (itemText(row).startsWith(typed))
            return row;
    for (int row = count() - 1; row >= 0; --row)
        if (itemText(row).contains(typed))
            return row;
    return -1;
}

void PeriodCombo::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() != 1 || !text.front().isDigit()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Digits typed in a quick run make one period; a pause starts a new one.
    if (!sinceLastKey_.isValid() ||
        sinceLastKey_.elapsed() > QApplication::keyboardInputInterval() * 3)
        typed_.clear();
    sinceLastKey_.start();
    typed_ += text;
    if (const int row = rowNamedBy(typed_); row >= 0 && row != currentIndex())
        setCurrentIndex(row);
    event->accept();
}

} // namespace pentad::gui
