#include "Vantel/Controls/Input/Primitives/Popup.h"

#include <QMouseEvent>
#include <algorithm>
#include <QScreen>
#include <QVBoxLayout>

namespace Vantel::Controls::Primitives {

Popup::Popup(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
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
        QPoint position = target->mapToGlobal(QPoint(0, target->height()));
        // Above the target when there is no room below it.
        if (const QScreen* screen = target->screen()) {
            const QRect available = screen->availableGeometry();
            if (position.y() + height() > available.bottom()) position.setY(target->mapToGlobal(QPoint()).y() - height());
            position.setX(std::clamp(position.x(), available.left(), std::max(available.left(), available.right() - width())));
        }
        move(position);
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
    if (!rect().contains(event->position().toPoint())) {
        const bool onToggle =
            toggle_ && toggle_->rect().contains(toggle_->mapFromGlobal(event->globalPosition().toPoint()));
        setAttribute(Qt::WA_NoMouseReplay, onToggle);
    }
    QFrame::mousePressEvent(event);
}

}  // namespace Vantel::Controls::Primitives
