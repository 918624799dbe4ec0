#pragma once

#include <QEvent>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace Vantel::Controls::Primitives {

class EventRoute;

// Tunnel handlers run before the target's own handling of an event, bubble
// handlers after it, in the order they were added.
enum class RoutingStrategy { Tunnel, Bubble };

// Sees an event and whether a handler or the target has handled it; sets
// handled to mark it. For key and mouse events "handled" is the event's
// acceptance: an unhandled one goes on to the target's parent widgets.
using RoutedHandler = std::function<void(QEvent& event, bool& handled)>;

// Removes its handler when destroyed or detached. Move-only.
class RoutedHandlerToken {
public:
    RoutedHandlerToken() = default;
    RoutedHandlerToken(EventRoute* route, std::uint64_t id);
    RoutedHandlerToken(RoutedHandlerToken&& other) noexcept;
    RoutedHandlerToken& operator=(RoutedHandlerToken&& other) noexcept;
    RoutedHandlerToken(const RoutedHandlerToken&) = delete;
    RoutedHandlerToken& operator=(const RoutedHandlerToken&) = delete;
    ~RoutedHandlerToken();

    void Detach();

private:
    QPointer<EventRoute> route_;
    std::uint64_t id_ = 0;
};

using RoutedHandlerTokens = std::vector<RoutedHandlerToken>;

// Handlers that one control attaches to another widget's events, such as a
// picker reacting to its text box after the box has handled a key. Widgets
// only see their own events and their parents only the ones left unhandled;
// this gives the outside handler both a place before the target and a place
// after it that still learns whether the target handled the event.
//
// While bubble handlers exist for an event type, the route delivers that
// event to the target itself; event filters installed on the target before
// the first handler was added then no longer see it.
class RoutedEvents {
public:
    static RoutedHandlerToken AddHandler(QWidget& target, QEvent::Type type, RoutingStrategy strategy,
                                         RoutedHandler handler, bool handledEventsToo = false);
};

}  // namespace Vantel::Controls::Primitives
