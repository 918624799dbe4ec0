/*
 * A source and its tokens share one mutex-guarded state with a flag and an optional deadline.
 * Requests change it under the lock and then wake the waiters in Delay, which check it again.
 */
#include "core/Cancellation.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/Exceptions.h"

namespace Ulzo::Core {

using Clock = std::chrono::steady_clock;

namespace Detail {
struct CancellationState {
    mutable std::mutex gate;
    std::condition_variable changed;
    bool cancelled = false;
    std::optional<Clock::time_point> deadline;

    // The caller must hold gate. A deadline fires by comparison with the clock; nothing sets the
    // flag when it passes.
    bool RequestedLocked() const { return cancelled || (deadline && Clock::now() >= *deadline); }
};
}  // namespace Detail

bool CancellationToken::IsCancellationRequested() const {
    if (!state_) return false;
    std::lock_guard lock(state_->gate);
    return state_->RequestedLocked();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

void CancellationToken::Delay(std::chrono::milliseconds duration) const {
    if (!state_) {
        std::this_thread::sleep_for(duration);
        return;
    }
    const auto end = Clock::now() + duration;
    std::unique_lock lock(state_->gate);
    for (;;) {
        // Tested before the elapsed time, so cancellation wins when both are due. Looping also
        // absorbs spurious wake-ups.
        if (state_->RequestedLocked()) throw OperationCanceledException();
        const auto now = Clock::now();
        if (now >= end) return;
        // With 500 ms to wait and a deadline in 200 ms, the wait ends at 200 and the next pass
        // throws.
        const auto wakeUp = state_->deadline ? std::min(end, *state_->deadline) : end;
        state_->changed.wait_until(lock, wakeUp);
    }
}

CancellationSource::CancellationSource() : state_(std::make_shared<Detail::CancellationState>()) {}

void CancellationSource::Cancel() {
    {
        std::lock_guard lock(state_->gate);
        state_->cancelled = true;
    }
    state_->changed.notify_all();
}

void CancellationSource::CancelAfter(std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(state_->gate);
        state_->deadline = Clock::now() + delay;
    }
    // Sleepers must wake to recompute their wake-up time from the new deadline.
    state_->changed.notify_all();
}

bool CancellationSource::IsCancellationRequested() const { return Token().IsCancellationRequested(); }

}  // namespace Ulzo::Core
