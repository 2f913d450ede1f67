#include "gui/app/status_hints.h"

#include <QLabel>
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
    hint_->setText(text);
    stack_->setCurrentWidget(text.isEmpty() ? range_ : hint_);
    if (ms > 0 && !text.isEmpty())
        expiry_.start(ms);
    else
        expiry_.stop();
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return QWidget::eventFilter(watched, event);
    showHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

} // namespace pentad::gui
