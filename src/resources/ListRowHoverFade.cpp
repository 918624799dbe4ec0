#include "ListRowHoverFade.h"

#include <QAbstractItemView>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QPainter>

#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"
#include "resources/FocusVisibility.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoRowHoverFade";

}  // namespace

void ListRowHoverFade::Follow(QWidget* widget) {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (!view || view->property(FollowedProperty).toBool() ||
        !Ulzo::Controls::HasStyleClass(view, QStringLiteral("listBox")))
        return;
    view->setProperty(FollowedProperty, true);
    new ListRowHoverFade(view);
}

ListRowHoverFade::ListRowHoverFade(QAbstractItemView* view)
    : QObject(view),
      view_(view),
      hovered_(this, FadeMilliseconds, [view] { view->viewport()->update(); }),
      keyboardFocused_(this, FadeMilliseconds, [view] { view->viewport()->update(); }) {
    view->viewport()->setAttribute(Qt::WA_Hover);
    view->viewport()->installEventFilter(this);
}

// Every change of the focused row or of its look repaints the list, so the
// paint is where the row is followed.
QPersistentModelIndex ListRowHoverFade::KeyboardFocusedRow() const {
    if (!FocusVisibility::IsShownOn(view_)) return {};
    return view_->currentIndex();
}

void ListRowHoverFade::Paint() {
    keyboardFocused_.HandTo(KeyboardFocusedRow());
    const QColor fill = AppTheme::Instance().Color("SubtleFillColor");
    QPainter painter(view_->viewport());
    const auto paintRow = [&](const QPersistentModelIndex& row, double strength) {
        if (view_->selectionModel() && view_->selectionModel()->isSelected(row)) return;
        painter.setOpacity(strength);
        painter.fillRect(view_->visualRect(row), fill);
    };
    hovered_.ForEachShown(paintRow);
    keyboardFocused_.ForEachShown(paintRow);
}

bool ListRowHoverFade::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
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
    return false;
}

}  // namespace Ulzo::Resources
