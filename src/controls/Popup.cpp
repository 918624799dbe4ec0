#include "controls/Popup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace Ulzo::Controls {

namespace {

// The room around the content that the shadow falls into; it is deeper
// below, as under a light from above.
constexpr QMargins ShadowMargins(8, 6, 8, 10);
constexpr int ShadowOffset = 2;
constexpr double ShadowRadius = 4;
// A small gap between the placement target and the pop-up.
constexpr int Gap = 2;

}  // namespace

Popup::Popup(QWidget* parent) : QFrame(parent, Qt::Popup) {
    // The content draws its own rounded frame and ground; the pop-up only
    // lays a soft shadow around it, on a window that is clear elsewhere.
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ShadowMargins);
    // As large as its content wants, whatever size the window had before.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QRect Popup::ContentRect() const { return rect().marginsRemoved(ShadowMargins); }

void Popup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Rings that fade outwards from the content's edge.
    const QRectF content = QRectF(ContentRect()).translated(0, ShadowOffset);
    constexpr int Rings = 6;
    for (int ring = Rings; ring >= 1; --ring) {
        const double spread = ring;
        painter.setBrush(QColor(0, 0, 0, 7 + 2 * (Rings - ring)));
        painter.drawRoundedRect(content.adjusted(-spread, -spread, spread, spread), ShadowRadius + spread,
                                ShadowRadius + spread);
    }
}

void Popup::SetContent(QWidget* content) {
    while (auto* item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (content) layout()->addWidget(content);
}

void Popup::Open() {
    if (IsOpen()) return;
    adjustSize();
    if (QWidget* target = placementTarget_ ? placementTarget_.data() : parentWidget()) {
        // The content, not the shadow, lines up with the target's left edge.
        const QPoint offset(ShadowMargins.left(), ShadowMargins.top());
        QPoint position = target->mapToGlobal(QPoint(0, target->height() + Gap)) - offset;
        // Above the target when there is no room below it.
        if (const QScreen* screen = target->screen()) {
            const QRect available = screen->availableGeometry();
            if (position.y() + height() > available.bottom())
                position.setY(target->mapToGlobal(QPoint()).y() - Gap - ContentRect().bottom() - 1);
            // The content stays on the screen; its shadow may fall off it.
            const int leftmost = available.left() - ShadowMargins.left();
            const int rightmost = available.right() + 1 + ShadowMargins.right() - width();
            position.setX(std::clamp(position.x(), leftmost, std::max(leftmost, rightmost)));
        }
        // By the window's inside, so a frame the platform may add does not shift it.
        setGeometry(QRect(position, size()));
    }
    show();
}

void Popup::Close() {
    if (IsOpen()) hide();
}

void Popup::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    emit Opened();
}

void Popup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit Closed();
}

void Popup::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (ContentRect().contains(position)) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A press on the shadow is a press outside, though the window holds it.
    if (rect().contains(position)) {
        event->accept();
        Close();
        return;
    }
    const bool onToggle =
        toggle_ && toggle_->rect().contains(toggle_->mapFromGlobal(event->globalPosition().toPoint()));
    setAttribute(Qt::WA_NoMouseReplay, onToggle);
    QFrame::mousePressEvent(event);
}

}  // namespace Ulzo::Controls
