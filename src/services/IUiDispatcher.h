#pragma once

#include <chrono>
#include <functional>

namespace Ulzo::Services {

// Runs actions on the UI thread, after whatever that thread is doing now.
// Services that views observe post their notifications through it, so views
// are only ever told about changes on their own thread.
class IUiDispatcher {
public:
    using Action = std::function<void()>;

    virtual ~IUiDispatcher() = default;
    // Queues the action, also when called on the UI thread. Any thread.
    virtual void Post(Action action) = 0;
    // Queues the action to run once the delay has passed. Any thread.
    virtual void PostDelayed(std::chrono::milliseconds delay, Action action) = 0;
};

}  // namespace Ulzo::Services
