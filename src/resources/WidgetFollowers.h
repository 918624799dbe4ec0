#pragma once

#include <QString>
#include <QWidget>

#include "controls/WidgetMarkers.h"

namespace Ulzo::Resources {

// What the style hangs on the widgets it polishes, for what a style sheet
// cannot do (fades, a menu bar's Escape). Each is a child of the widget it
// follows and goes with it; a widget polished again keeps the one it has.
void FollowMenuBarPointerEscape(QWidget* widget);
void FollowListRowHoverFade(QWidget* widget);
void FollowListRowSelectionFade(QWidget* widget);
void FollowMenuItemButtonFade(QWidget* widget);
void FollowTabSelectionLineFade(QWidget* widget);
void FollowPanelOutlineFade(QWidget* widget);

// Hangs a Follower on `widget` when it is a Target that wears `styleClass`
// (any, when none is named) and was not followed yet; the property named
// `followedProperty` marks it followed.
template <class Follower, class Target>
void FollowOnce(QWidget* widget, const char* followedProperty, const QString& styleClass = {}) {
    auto* target = qobject_cast<Target*>(widget);
    if (!target || target->property(followedProperty).toBool() ||
        (!styleClass.isEmpty() && !Ulzo::Controls::HasStyleClass(target, styleClass)))
        return;
    target->setProperty(followedProperty, true);
    new Follower(target);
}

}  // namespace Ulzo::Resources
