#include "ListRowHoverFade.h"

#include <QAbstractItemView>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QVariantAnimation>
#include <utility>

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
    view->setProperty(FollowedProperty, true);
    new ListRowHoverFade(view);
}

ListRowHoverFade::ListRowHoverFade(QAbstractItemView* view) : QObject(view), view_(view) {
    for (Fade* fade : {&entering_, &leaving_}) {
        fade->Animation = new QVariantAnimation(this);
        fade->Animation->setDuration(FadeMilliseconds);
        connect(fade->Animation, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant& value) {
            fade->Strength = value.toDouble();
            view_->viewport()->update();
        });
    }
    view->viewport()->setAttribute(Qt::WA_Hover);
    view->viewport()->installEventFilter(this);
}

void ListRowHoverFade::Animate(Fade& fade, double to) {
    fade.Animation->stop();
    fade.Animation->setStartValue(fade.Strength);
    fade.Animation->setEndValue(to);
    fade.Animation->start();
}

void ListRowHoverFade::Hover(const QModelIndex& row) {
    if (row == entering_.Row) return;
    // The row left fades out from wherever it stood; coming back onto the row
    // that is fading out picks its fade up where it is.
    std::swap(entering_.Row, leaving_.Row);
    std::swap(entering_.Strength, leaving_.Strength);
    if (entering_.Row != QPersistentModelIndex(row)) {
        entering_.Row = row;
        entering_.Strength = 0;
    }
    Animate(leaving_, 0);
    if (entering_.Row.isValid()) Animate(entering_, 1);
}

void ListRowHoverFade::Paint() {
    const QColor fill = AppTheme::Instance().Color("SubtleFillColor");
    QPainter painter(view_->viewport());
    for (const Fade* fade : {&leaving_, &entering_}) {
        if (!fade->Row.isValid() || fade->Strength <= 0) continue;
        if (view_->selectionModel() && view_->selectionModel()->isSelected(fade->Row)) continue;
        painter.setOpacity(fade->Strength);
        painter.fillRect(view_->visualRect(fade->Row), fill);
    }
}

bool ListRowHoverFade::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            Hover(view_->isEnabled() ? view_->indexAt(static_cast<QHoverEvent*>(event)->position().toPoint())
                                     : QModelIndex());
            break;
        case QEvent::HoverLeave:
            Hover(QModelIndex());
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
