/*
 * Paints a three-quarter arc whose starting angle a timer advances by 8 degrees every 16 ms, so a
 * full turn takes 45 ticks, or about 0.72 s. The angle survives a stop, and the next start resumes
 * from it.
 */
#include "application_window/ActivityRing.h"

#include <QPainter>

namespace Ulzo::ApplicationWindow {

ActivityRing::ActivityRing(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 8) % 360;
        update();
    });
}

void ActivityRing::SetIsActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active_)
        timer_.start();
    else
        timer_.stop();
    // Needed on stopping too: the repaint finds the ring inactive, draws nothing and so removes
    // the last arc.
    update();
}

void ActivityRing::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void ActivityRing::paintEvent(QPaintEvent*) {
    if (!active_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = 2;
    const int side = std::min(width(), height());
    // Centres a square inset by the pen width: a 16 by 16 widget gives side 12 at (2, 2), leaving
    // room for the stroke.
    const QRectF ring((width() - side) / 2.0 + pen, (height() - side) / 2.0 + pen, side - 2 * pen, side - 2 * pen);
    painter.setPen(QPen(color_, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts in sixteenths of a degree, anticlockwise.
    painter.drawArc(ring, -angle_ * 16, 270 * 16);
}

}  // namespace Ulzo::ApplicationWindow
