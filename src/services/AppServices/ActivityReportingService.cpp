/*
 * Keeps a status text and an idle flag that threads may set concurrently, and tells subscribers
 * about changes through the dispatcher. A setter changes the state under the gate, releases it and
 * then posts the names of the properties; a handler gets only a name and reads the value through a
 * getter. SetIdleState and TransientMessage also schedule a delayed return to "Ready".
 */
#include "services/AppServices/ActivityReportingService.h"

#include <initializer_list>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/Exceptions.h"
#include "library/EventSource.h"

namespace Vantel::AppServices::Core {

// Has to be owned by a shared_ptr: without one, weak_from_this gives an empty pointer and the
// posted actions would do nothing.
struct ActivityReportingService::State : std::enable_shared_from_this<State> {
    explicit State(std::shared_ptr<IUiDispatcher> uiDispatcher) : dispatcher(std::move(uiDispatcher)) {}

    const std::shared_ptr<IUiDispatcher> dispatcher;
    Library::EventSource<std::string_view> propertyChanged;
    mutable std::mutex gate;
    std::string activityText = ReadyText;
    bool isIdle = true;

    // Posted after the gate is released, and also from the UI thread, so the
    // view updates after the reporter's current step.
    void PostChanged(std::initializer_list<std::string_view> names) {
        // The array behind an initializer_list ends with the call, while the action runs later, so
        // the names are copied. The views stay valid because the callers pass string literals.
        std::vector<std::string_view> changed(names);
        dispatcher->Post([weak = weak_from_this(), changed] {
            if (const auto self = weak.lock()) {
                for (const auto name : changed) self->propertyChanged.Raise(name);
            }
        });
    }

    // After the delay, "Ready" replaces the text if it is still `text` (and,
    // when asked, the service is still idle): a newer report wins.
    void RevertLater(const std::string& text, bool onlyWhenIdle) {
        dispatcher->PostDelayed(RevertDelay, [weak = weak_from_this(), text, onlyWhenIdle] {
            const auto self = weak.lock();
            if (!self) return;
            {
                std::lock_guard lock(self->gate);
                // Compare and replace happen under one lock, so no report can slip in between.
                // With SetIdleState("Saved") at 0 s and ActivityUnderway("Loading") at 1 s, the
                // check at 1.5 s finds another text and leaves it.
                if (self->activityText != text || (onlyWhenIdle && !self->isIdle)) return;
                self->activityText = ReadyText;
            }
            self->PostChanged({"ActivityText"});
        });
    }
};

ActivityReportingService::ActivityReportingService(std::shared_ptr<IUiDispatcher> dispatcher) {
    if (!dispatcher) throw ArgumentException("dispatcher must not be null");
    state_ = std::make_shared<State>(std::move(dispatcher));
}

Library::SubscriptionId ActivityReportingService::SubscribePropertyChanged(PropertyChangedHandler handler) {
    return state_->propertyChanged.Subscribe(std::move(handler));
}

void ActivityReportingService::UnsubscribePropertyChanged(Library::SubscriptionId id) {
    state_->propertyChanged.Unsubscribe(id);
}

std::string ActivityReportingService::ActivityText() const {
    std::lock_guard lock(state_->gate);
    return state_->activityText;
}

void ActivityReportingService::SetActivityText(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        // An unchanged text returns without a post, so a handler that sets the same value again
        // does not start an endless round of notifications.
        if (state_->activityText == text) return;
        state_->activityText = text;
    }
    state_->PostChanged({"ActivityText"});
}

bool ActivityReportingService::IsIdle() const {
    std::lock_guard lock(state_->gate);
    return state_->isIdle;
}

void ActivityReportingService::SetIsIdle(bool idle) {
    {
        std::lock_guard lock(state_->gate);
        if (state_->isIdle == idle) return;
        state_->isIdle = idle;
    }
    state_->PostChanged({"IsIdle"});
}

void ActivityReportingService::ActivityUnderway(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        state_->activityText = text;
        state_->isIdle = false;
    }
    state_->PostChanged({"ActivityText", "IsIdle"});
}

void ActivityReportingService::SetIdleState(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        state_->activityText = text;
        state_->isIdle = true;
    }
    state_->PostChanged({"ActivityText", "IsIdle"});
    state_->RevertLater(text, true);
}

// The earlier text is not kept, so a message shown during a running activity gives way to "Ready",
// not to that activity's text.
void ActivityReportingService::TransientMessage(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        state_->activityText = text;
    }
    state_->PostChanged({"ActivityText"});
    state_->RevertLater(text, false);
}

}  // namespace Vantel::AppServices::Core
