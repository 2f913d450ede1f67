/*
 * A label that acts as a button for one digit. A left press reports its digit to the callback, and
 * setChosen switches it between two style sheets.
 */
#include "gui/widgets/digit_panel.h"

#include <QMouseEvent>

namespace pentad::gui {

DigitPanel::DigitPanel(int digit, std::function<void(int)> clicked, QWidget* parent)
    : QLabel(QString::number(digit), parent), digit_(digit), clicked_(std::move(clicked)) {
    setAlignment(Qt::AlignCenter);
    // Wide enough for two digits plus a small margin, so every panel is at least that wide
    // whichever digit it shows.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setCursor(Qt::PointingHandCursor);
    // Starts in the unchosen look; a click does not change the look, only a call to setChosen
    // does.
    setChosen(false);
}

void DigitPanel::setChosen(bool chosen) {
    setStyleSheet(chosen ? QStringLiteral("QLabel { font-weight: bold; color: rgb(255,0,0); "
                                          "background: rgb(231,231,231); }")
                         : QStringLiteral("QLabel { font-weight: bold; color: rgb(128,128,128); "
                                          "background: rgb(218,215,208); }"));
}

void DigitPanel::mousePressEvent(QMouseEvent* event) {
    // Other mouse buttons are ignored.
    if (event->button() == Qt::LeftButton)
        clicked_(digit_);
}

} // namespace pentad::gui
