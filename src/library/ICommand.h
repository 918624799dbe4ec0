#pragma once

#include <any>
#include <functional>

#include "library/EventSource.h"

namespace Vantel::Library::Commands {

// An action a view offers (a button, a menu item), with whether it is
// available now. The parameter is whatever the view binds to it, or empty.
class ICommand {
public:
    using CanExecuteChangedHandler = std::function<void()>;

    virtual ~ICommand() = default;
    virtual bool CanExecute(const std::any& parameter) const = 0;
    // Does nothing when CanExecute is false, so a shortcut that skips the
    // check cannot run a command the view shows as unavailable.
    virtual void Execute(const std::any& parameter) = 0;
    // Raised when CanExecute may have changed; the view asks again.
    virtual SubscriptionId SubscribeCanExecuteChanged(CanExecuteChangedHandler handler) = 0;
    virtual void UnsubscribeCanExecuteChanged(SubscriptionId id) = 0;
};

// The change signal shared by the command kinds.
class CommandBase : public ICommand {
public:
    SubscriptionId SubscribeCanExecuteChanged(CanExecuteChangedHandler handler) override {
        return canExecuteChanged_.Subscribe(std::move(handler));
    }
    void UnsubscribeCanExecuteChanged(SubscriptionId id) override { canExecuteChanged_.Unsubscribe(id); }
    // For owners whose state behind CanExecute changed.
    void NotifyCanExecuteChanged() const { canExecuteChanged_.Raise(); }

private:
    EventSource<> canExecuteChanged_;
};

}  // namespace Vantel::Library::Commands
