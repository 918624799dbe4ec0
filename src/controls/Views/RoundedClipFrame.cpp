#include "Vantel/Controls/Views/RoundedClipFrame.h"

#include <QChildEvent>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>

namespace Vantel::Controls::Views {

RoundedClipFrame::RoundedClipFrame(QWidget* parent) : QFrame(parent) {}

void RoundedClipFrame::SetCornerRadius(int radius) {
    cornerRadius_ = radius;
    ClipContent();
}

void RoundedClipFrame::SetRoundsBottomCorners(bool rounds) {
    roundsBottomCorners_ = rounds;
    ClipContent();
}

bool RoundedClipFrame::event(QEvent* event) {
    const bool handled = QFrame::event(event);
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::StyleChange:
        case QEvent::Show:
            ClipContent();
            break;
        default:
            break;
    }
    // A content widget that moves or changes size within the frame needs its mask again.
    if (event->type() == QEvent::ChildAdded)
        if (auto* added = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            added->installEventFilter(this);
            ClipContent();
        }
    return handled;
}

bool RoundedClipFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) ClipContent();
    return QFrame::eventFilter(watched, event);
}

void RoundedClipFrame::ClipContent() {
    // The content sits inside the outline, so its corners are rounded by the
    // outer radius less the line: the outline's anti-aliased inner edge then
    // covers the mask's stepped one.
    const QRect inside = contentsRect();
    const int radius = std::max(0, cornerRadius_ - (inside.top() - rect().top()));
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        const QRect local = widget->rect();
        if (local.isEmpty()) continue;
        // Where the content's own corners fall on the frame's rounded inside.
        const QRectF clipInWidget = QRectF(inside).translated(-widget->pos());
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(clipInWidget, radius, radius);
        if (!roundsBottomCorners_) path.addRect(clipInWidget.adjusted(0, clipInWidget.height() / 2, 0, 0));
        widget->setMask(QRegion(path.simplified().toFillPolygon().toPolygon()));
    }
}

}  // namespace Vantel::Controls::Views
