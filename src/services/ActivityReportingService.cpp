#include "services/ActivityReportingService.h"

#include <mutex>

#include "core/Exceptions.h"

namespace Ulzo::Services {

namespace {

// Which properties a posted announcement names.
enum Changed { Text = 1, Idle = 2 };

}  // namespace

struct ActivityReportingService::State : std::enable_shared_from_this<State> {
    State(ActivityReportingService& service, std::shared_ptr<IUiDispatcher> uiDispatcher)
        : owner(service), dispatcher(std::move(uiDispatcher)) {}

    // Only the service holds the state, and both live on the UI thread where
    // the posted actions run: a state still there has its service.
    ActivityReportingService& owner;
    const std::shared_ptr<IUiDispatcher> dispatcher;
    mutable std::mutex gate;
    std::string activityText = ReadyText;
    bool isIdle = true;

    // Posted after the gate is released, and also from the UI thread, so the
    // view updates after the reporter's current step.
    void PostChanged(int changed) {
        dispatcher->Post([weak = weak_from_this(), changed] {
            const auto self = weak.lock();
            if (!self) return;
            if (changed & Text) emit self->owner.ActivityTextChanged();
            if (changed & Idle) emit self->owner.IsIdleChanged();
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
                if (self->activityText != text || (onlyWhenIdle && !self->isIdle)) return;
                self->activityText = ReadyText;
            }
            self->PostChanged(Text);
        });
    }
};

ActivityReportingService::ActivityReportingService(std::shared_ptr<IUiDispatcher> dispatcher) {
    if (!dispatcher) throw Core::ArgumentException("dispatcher must not be null");
    state_ = std::make_shared<State>(*this, std::move(dispatcher));
}

std::string ActivityReportingService::ActivityText() const {
    std::lock_guard lock(state_->gate);
    return state_->activityText;
}

void ActivityReportingService::SetActivityText(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        if (state_->activityText == text) return;
        state_->activityText = text;
    }
    state_->PostChanged(Text);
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
    state_->PostChanged(Idle);
}

void ActivityReportingService::ActivityUnderway(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        state_->activityText = text;
        state_->isIdle = false;
    }
    state_->PostChanged(Text | Idle);
}

void ActivityReportingService::SetIdleState(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        state_->activityText = text;
        state_->isIdle = true;
    }
    state_->PostChanged(Text | Idle);
    state_->RevertLater(text, true);
}

void ActivityReportingService::TransientMessage(const std::string& text) {
    {
        std::lock_guard lock(state_->gate);
        state_->activityText = text;
    }
    state_->PostChanged(Text);
    state_->RevertLater(text, false);
}

}  // namespace Ulzo::Services
