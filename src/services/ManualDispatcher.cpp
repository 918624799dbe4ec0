/*
 * Holds posted actions in a map sorted by due time and then by posting order, and runs them on the
 * thread that calls RunPending or AdvanceBy. Both take one action at a time through RunNextDueBy,
 * which first moves the clock to that action's due time.
 */
#include "services/ManualDispatcher.h"

namespace Ulzo::Services {

void ManualDispatcher::Post(Action action) { PostDelayed(std::chrono::milliseconds(0), std::move(action)); }

void ManualDispatcher::PostDelayed(std::chrono::milliseconds delay, Action action) {
    std::lock_guard lock(gate_);
    queue_.emplace(std::make_pair(now_ + delay, ++sequence_), std::move(action));
}

bool ManualDispatcher::RunNextDueBy(std::chrono::milliseconds time) {
    Action action;
    {
        std::lock_guard lock(gate_);
        if (queue_.empty() || queue_.begin()->first.first > time) return false;
        const auto next = queue_.begin();
        now_ = std::max(now_, next->first.first);
        action = std::move(next->second);
        queue_.erase(next);
    }
    // Runs with the lock released, because the action may post again or ask for Now, and gate_ is
    // not recursive.
    action();
    return true;
}

std::size_t ManualDispatcher::RunPending() {
    std::size_t count = 0;
    while (RunNextDueBy(Now())) ++count;
    return count;
}

void ManualDispatcher::AdvanceBy(std::chrono::milliseconds duration) {
    const auto target = Now() + duration;
    while (RunNextDueBy(target)) {
    }
    std::lock_guard lock(gate_);
    now_ = target;
}

std::chrono::milliseconds ManualDispatcher::Now() const {
    std::lock_guard lock(gate_);
    return now_;
}

}  // namespace Ulzo::Services
