/*
 * Keeps a two-page stack that shows either the range label or a hint label. showHint switches
 * pages and arms a single-shot timer whose timeout clears back to the range. As an event filter it
 * turns status-tip events into hints and marks them as tips. Pointer leaves and menu closings then
 * clear only tips, not a timed panel message.
 */
#include "gui/app/status_hints.h"

#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QStatusTipEvent>

namespace pentad::gui {

StatusHints::StatusHints(QLabel* range, QWidget* parent)
    : QWidget(parent), stack_(new QStackedLayout(this)), range_(range), hint_(new QLabel(this)) {
    hint_->setObjectName(QStringLiteral("statusHint"));
    for (QLabel* label : {range_, hint_}) {
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(0);
        stack_->addWidget(label);
    }
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, [this] { showHint(QString()); });
}

void StatusHints::showHint(const QString& text, int ms) {
    // Every call first counts as a panel message; eventFilter sets the flag again right after
    // calling this for a tip.
    tipShown_ = false;
    hint_->setText(text);
    stack_->setCurrentWidget(text.isEmpty() ? range_ : hint_);
    if (ms > 0 && !text.isEmpty())
        expiry_.start(ms);
    else
        expiry_.stop();
}

void StatusHints::clearTipsLeaving(QWidget* area) {
    area->installEventFilter(this);
}

void StatusHints::clearTipOnClosing(QMenu* menu) {
    connect(menu, &QMenu::aboutToHide, this, &StatusHints::clearTip);
}

void StatusHints::clearTip() {
    if (tipShown_)
        showHint(QString());
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave)
        clearTip();
    if (event->type() != QEvent::StatusTip)
        return QWidget::eventFilter(watched, event);
    showHint(static_cast<QStatusTipEvent*>(event)->tip());
    tipShown_ = true;
    // Consuming the event keeps the window from also handling the tip itself.
    return true;
}

} // namespace pentad::gui
