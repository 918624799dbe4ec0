/*
 * Restyles a widget on theme changes and puts the work off while it is hidden, using one flag
 * shared by the signal handler and the show filter.
 */
#include "controls/ThemeFollowing.h"

#include <QEvent>
#include <QWidget>
#include <memory>

#include "controls/EventFilterFunction.h"
#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

void FollowThemeWhenShown(QWidget* widget, std::function<void()> apply) {
    apply();
    // Both lambdas outlive this call, so they own the flag jointly.
    auto stale = std::make_shared<bool>(false);
    QObject::connect(&ThemeResources::Instance(), &ThemeResources::Changed, widget, [widget, apply, stale] {
        *stale = !widget->isVisible();
        if (!*stale) apply();
    });
    // Shown before it first paints.
    new EventFilterFunction(widget, [apply, stale](QObject*, QEvent* event) {
        if (event->type() == QEvent::Show && *stale) {
            *stale = false;
            apply();
        }
        return false;
    });
}

}  // namespace Ulzo::Controls
