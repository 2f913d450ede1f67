/*
 * Builds two small frameless, always-on-top status dialogs: one with a label over a 0–100 progress
 * bar, the other with a fixed wait message. Both use the same window flags and the same helper,
 * which centres a window over its owner, shows it and lets pending events run so it paints before
 * the caller's loop goes on. For progress, call showOver first, then setState and setPercent as
 * the work advances; each setPercent pumps events again.
 */
#include "gui/widgets/status_windows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace pentad::gui {

namespace {

constexpr Qt::WindowFlags kStatusWindowFlags =
    Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

void centreOverOwnerAndShow(QDialog* window) {
    if (const QWidget* owner = window->parentWidget())
        window->move(owner->frameGeometry().center() - window->rect().center());
    window->show();
    window->raise();
    // Without this the window would not paint until control returned to the event loop, which a
    // long synchronous loop does not do.
    QCoreApplication::processEvents();
}

} // namespace

TfrmProcess::TfrmProcess(QWidget* owner)
    : QDialog(owner, kStatusWindowFlags), labState_(new QLabel(QStringLiteral("过滤进度："), this)),
      prgBar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("TfrmProcess"));
    // A frameless window draws no border, so the style sheet adds a one-pixel line in the
    // palette's dark colour.
    setStyleSheet(QStringLiteral("TfrmProcess { border: 1px solid palette(dark); }"));
    labState_->setObjectName(QStringLiteral("labState"));
    prgBar_->setObjectName(QStringLiteral("prgBar"));
    prgBar_->setRange(0, 100);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labState_);
    layout->addWidget(prgBar_);
    setFixedSize(410, 73);
}

void TfrmProcess::setState(const QString& text) {
    labState_->setText(text);
}

void TfrmProcess::setPercent(int percent) {
    prgBar_->setValue(percent);
    // Pumping events here repaints the bar, and it also lets user input be handled in the middle
    // of the caller's loop.
    QCoreApplication::processEvents();
}

void TfrmProcess::showOver() {
    centreOverOwnerAndShow(this);
}

TfrmWait::TfrmWait(QWidget* owner) : QDialog(owner, kStatusWindowFlags) {
    setObjectName(QStringLiteral("TfrmWait"));
    setStyleSheet(QStringLiteral("TfrmWait { border: 1px solid palette(dark); }"));
    auto* label = new QLabel(QStringLiteral("正在处理中,请稍后..."), this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    setFixedSize(204, 47);
}

void TfrmWait::showOver() {
    centreOverOwnerAndShow(this);
}

} // namespace pentad::gui
