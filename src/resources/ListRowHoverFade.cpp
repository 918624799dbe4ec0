#include <QAbstractItemView>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QObject>
#include <QPainter>
#include <QPersistentModelIndex>

#include "HandOverFade.h"
#include "WidgetFollowers.h"
#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"
#include "resources/FocusVisibility.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoRowHoverFade";

// The hover fill of a list's rows, faded in over 0.12 s as the pointer comes
// onto a row and out again as it leaves, which a style sheet cannot animate.
// The row the keyboard has reached (the current row while the list shows
// keyboard focus, FocusVisibility) wears the same fill, faded the same way.
// It is painted on the list's ground beneath the rows; a selected row shows
// its own accent fill instead.
class ListRowHoverFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 120;

    explicit ListRowHoverFade(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPersistentModelIndex KeyboardFocusedRow() const;
    void Paint();

    QAbstractItemView* view_;
    HandOverFade<QPersistentModelIndex> hovered_;
    HandOverFade<QPersistentModelIndex> keyboardFocused_;
};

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

}  // namespace

void FollowListRowHoverFade(QWidget* widget) {
    FollowOnce<ListRowHoverFade, QAbstractItemView>(widget, FollowedProperty, QStringLiteral("listBox"));
}

}  // namespace Ulzo::Resources

#include "ListRowHoverFade.moc"
