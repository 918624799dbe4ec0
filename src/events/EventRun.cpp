/*
 * Joins work items that finish on different threads into one result. Each item calls Tick as it
 * scans and then hands in its outcome through Complete or Fail; both count down under gate_, and
 * the caller that brings the count to zero merges, finishes and delivers in FinishOne. Progress
 * has its own mutex, so reporting does not hold up items that are completing.
 */
#include "events/EventRun.h"

#include <algorithm>

#include "core/Exceptions.h"

namespace Ulzo::Events {

EventRun::EventRun(size_t itemCount, int64_t totalTicks, EventProgress progress, Ulzo::Core::CancellationToken token,
                   Finish finish, EventsDone done)
    : totalTicks_(totalTicks),
      progress_(std::move(progress)),
      token_(std::move(token)),
      parts_(itemCount),
      outstanding_(itemCount),
      finish_(std::move(finish)),
      done_(std::move(done)) {}

void EventRun::Tick() {
    if (failed_.load(std::memory_order_acquire) || token_.IsCancellationRequested())
        throw Ulzo::Core::OperationCanceledException();
    if (!progress_ || totalTicks_ <= 0) return;
    const int64_t before = ticks_.fetch_add(1, std::memory_order_relaxed);
    // The count before this tick is used, so with 200 ticks the 51st reports 25; the cap leaves
    // 100 to FinishOne.
    Report(static_cast<int>(std::min<int64_t>(99, before * 100 / totalTicks_)));
}

void EventRun::Report(int percent) {
    if (!progress_ || percent <= lastPercent_.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(progressGate_);
    // Another thread may have reported a higher percent between the unlocked test and the lock.
    if (percent <= lastPercent_.load(std::memory_order_relaxed)) return;
    lastPercent_.store(percent, std::memory_order_relaxed);
    progress_(percent);
}

void EventRun::Complete(size_t item, std::vector<Event> events, int64_t positionsComputed) {
    std::unique_lock lock(gate_);
    if (!firstError_) parts_[item] = std::move(events);
    positionsComputed_ += positionsComputed;
    FinishOne(lock);
}

void EventRun::Fail(std::exception_ptr error) {
    std::unique_lock lock(gate_);
    if (!firstError_) firstError_ = error;
    failed_.store(true, std::memory_order_release);
    FinishOne(lock);
}

void EventRun::FinishOne(std::unique_lock<std::mutex>& lock) {
    if (outstanding_ == 0 || --outstanding_ > 0) return;
    std::exception_ptr error = firstError_;
    EventResult result;
    if (!error) result.Events = Merged();
    result.PositionsComputed = positionsComputed_;
    // The count is zero, so the callbacks can run without holding gate_.
    lock.unlock();
    if (!error && finish_) {
        try {
            finish_(result);
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error) {
        done_({}, error);
        return;
    }
    Report(100);
    try {
        done_(std::move(result), nullptr);
    } catch (...) {
        done_({}, std::current_exception());
    }
}

std::vector<Event> EventRun::Merged() {
    std::vector<Event> events;
    for (std::vector<Event>& part : parts_) events.insert(events.end(), part.begin(), part.end());
    parts_.clear();
    // Parts are joined in item order, and the stable sort keeps that order for events that compare
    // equal.
    std::stable_sort(events.begin(), events.end(), ComesBefore);
    return events;
}

}  // namespace Ulzo::Events
