#include "controls/EventFilterFunction.h"

namespace Ulzo::Controls {

EventFilterFunction::EventFilterFunction(QObject* watched, Filter filter) : QObject(watched), filter_(std::move(filter)) {
    watched->installEventFilter(this);
}

void EventFilterFunction::Detach() {
    if (parent()) parent()->removeEventFilter(this);
    filter_ = nullptr;
    deleteLater();
}

bool EventFilterFunction::eventFilter(QObject* watched, QEvent* event) {
    if (!filter_) return false;
    // A copy, so a handler that detaches does not destroy the function it runs in.
    const Filter filter = filter_;
    return filter(watched, event);
}

}  // namespace Ulzo::Controls
