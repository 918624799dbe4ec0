#include "controls/RoundedClipFrame.h"

#include <QChildEvent>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>

namespace Ulzo::Controls {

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
        // The inside of the outline has moved or changed size.
        case QEvent::Resize:
        case QEvent::ContentsRectChange:
        case QEvent::StyleChange:
        case QEvent::Show:
            ClipContent();
            break;
        // A content widget that moves or changes size within the frame needs its mask again.
        case QEvent::ChildAdded:
            if (auto* added = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                added->installEventFilter(this);
                Clip(*added);
            }
            break;
        default:
            break;
    }
    return handled;
}

bool RoundedClipFrame::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->parent() == this)
        Clip(*static_cast<QWidget*>(watched));
    return QFrame::eventFilter(watched, event);
}

void RoundedClipFrame::ClipContent() {
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child)) Clip(*widget);
}

void RoundedClipFrame::Clip(QWidget& widget) {
    if (widget.isWindow() || widget.rect().isEmpty()) return;
    // The content sits inside the outline, so its corners are rounded by the
    // outer radius less the line: the outline's anti-aliased inner edge then
    // covers the mask's stepped one.
    const QRect inside = contentsRect();
    const int radius = std::max(0, cornerRadius_ - (inside.top() - rect().top()));
    // Where the content's own corners fall on the frame's rounded inside.
    const QRectF clipInWidget = QRectF(inside).translated(-widget.pos());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(clipInWidget, radius, radius);
    if (!roundsBottomCorners_) path.addRect(clipInWidget.adjusted(0, clipInWidget.height() / 2, 0, 0));
    widget.setMask(QRegion(path.simplified().toFillPolygon().toPolygon()));
}

}  // namespace Ulzo::Controls
