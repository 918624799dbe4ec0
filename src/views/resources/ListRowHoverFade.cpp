/*
 * Paints a fading fill behind the rows of list views that carry the "listBox" class. An event
 * filter on the viewport hands the row under the pointer to hovered_, whose callback repaints the
 * viewport, and each paint event first draws the fills at their current strength.
 */
#include "ListRowHoverFade.h"

#include <QAbstractItemView>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QPainter>

#include "Vantel/Controls/Views/WidgetMarkers.h"
#include "Vantel/Ulzo/Resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoRowHoverFade";

}  // namespace

void ListRowHoverFade::Follow(QWidget* widget) {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (!view || view->property(FollowedProperty).toBool() ||
        !Vantel::Controls::Views::HasStyleClass(view, QStringLiteral("listBox")))
        return;
    // The mark keeps a second polish from adding another filter, which would paint the fill twice.
    view->setProperty(FollowedProperty, true);
    // The view is the parent and deletes it.
    new ListRowHoverFade(view);
}

ListRowHoverFade::ListRowHoverFade(QAbstractItemView* view)
    : QObject(view), view_(view), hovered_(this, FadeMilliseconds, [view] { view->viewport()->update(); }) {
    // Without this attribute Qt sends the viewport no hover events.
    view->viewport()->setAttribute(Qt::WA_Hover);
    view->viewport()->installEventFilter(this);
}

void ListRowHoverFade::Paint() {
    const QColor fill = AppTheme::Instance().Color("SubtleFillColor");
    // Local to this method, so it ends before the view opens its own painter on the same viewport.
    QPainter painter(view_->viewport());
    hovered_.ForEachShown([&](const QPersistentModelIndex& row, double strength) {
        if (view_->selectionModel() && view_->selectionModel()->isSelected(row)) return;
        painter.setOpacity(strength);
        painter.fillRect(view_->visualRect(row), fill);
    });
}

bool ListRowHoverFade::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            // A disabled view, or a point below the last row, hands over an invalid index, as
            // leaving does.
            hovered_.HandTo(view_->isEnabled() ? view_->indexAt(static_cast<QHoverEvent*>(event)->position().toPoint())
                                               : QModelIndex());
            break;
        case QEvent::HoverLeave:
            hovered_.HandTo(QModelIndex());
            break;
        case QEvent::Paint:
            // Before the rows, so they draw over the fill.
            Paint();
            break;
        default:
            break;
    }
    // False lets the view handle the event too; otherwise its rows would not be painted.
    return false;
}

}  // namespace Ulzo::Resources
