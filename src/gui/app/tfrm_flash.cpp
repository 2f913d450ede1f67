/*
 * Builds a frameless, always-on-top splash centred on the primary screen, sized to its picture or
 * to a fixed fallback. startFade runs a 40 ms timer whose ticks first hold full opacity, then
 * lower it, then hide the window. paintEvent draws the picture, or a green gradient with the
 * title, and puts the corner texts over either.
 */
#include "gui/app/tfrm_flash.h"

#include "core/app/product.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace pentad::gui {

TfrmFlash::TfrmFlash(const QString& picturePath)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TfrmFlash"));
    picture_.load(picturePath);
    setFixedSize(picture_.isNull() ? QSize(280, 191) : picture_.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    timInit_.setInterval(40);
    connect(&timInit_, &QTimer::timeout, this, &TfrmFlash::timInitTimer);
}

void TfrmFlash::startFade() {
    ticks_ = 0;
    timInit_.start();
}

void TfrmFlash::timInitTimer() {
    // A question on the screen (the first view may ask one) ends the splash at once, so that
    // it never stands above the question.
    if (QApplication::activeModalWidget()) {
        finish();
        return;
    }
    if (ticks_ == 0)
        raise();
    // From tick 15 on, opacity drops by 4 per tick: 60 fading ticks take it from 255 to 255 - 240
    // = 15 by tick 74.
    if (ticks_ > 14) {
        opacity_ -= 4;
        setWindowOpacity(opacity_ / 255.0);
    }
    // The post-increment compares the tick just handled, so tick index 74, the 75th, hides the
    // window about 75 × 40 = 3000 ms after startFade.
    if (ticks_++ == 74)
        finish();
}

void TfrmFlash::finish() {
    timInit_.stop();
    hide();
}

void TfrmFlash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.drawPixmap(0, 0, picture_);
    } else {
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(46, 125, 50));
        fill.setColorAt(1, QColor(165, 214, 167));
        painter.fillRect(rect(), fill);
        painter.setPen(Qt::white);
        QFont title = font();
        title.setPointSize(18);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(rect(), Qt::AlignCenter, product::kTitle);
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    const QRect inner = rect().adjusted(8, 6, -8, -6);
    painter.drawText(inner, Qt::AlignTop | Qt::AlignRight, QStringLiteral("版本：1.63"));
    painter.drawText(inner, Qt::AlignTop | Qt::AlignLeft, product::kMaker);
    painter.drawText(inner, Qt::AlignBottom | Qt::AlignRight, product::kNotice);
}

} // namespace pentad::gui
