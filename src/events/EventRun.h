#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "core/Cancellation.h"
#include "events/Event.h"
#include "events/EventSearch.h"

namespace Ulzo::Events {

// What the work items of one search share: its token and progress, each
// item's events, and the search's one end, reported once every item has
// completed or failed.
class EventRun {
public:
    // `finish` completes the merged result on the worker that ends the
    // search, before `done` has it.
    using Finish = std::function<void(EventResult&)>;
    EventRun(size_t itemCount, int64_t totalTicks, EventProgress progress, Ulzo::Core::CancellationToken token,
             Finish finish, EventsDone done);

    // One grid interval scanned. Throws OperationCanceledException once the
    // caller has cancelled or another item has failed, so an item stops
    // within one interval.
    void Tick();

    void Complete(size_t item, std::vector<Event> events, int64_t positionsComputed);
    // The first failure is the search's; the other items stop at their next tick.
    void Fail(std::exception_ptr error);

private:
    void FinishOne(std::unique_lock<std::mutex>& lock);
    std::vector<Event> Merged();
    void Report(int percent);

    const int64_t totalTicks_;
    const EventProgress progress_;
    const Ulzo::Core::CancellationToken token_;

    std::atomic<int64_t> ticks_{0};
    std::atomic<int> lastPercent_{-1};
    std::mutex progressGate_;  // one report at a time, so they arrive in order

    std::atomic<bool> failed_{false};
    std::mutex gate_;  // guards everything below
    std::vector<std::vector<Event>> parts_;
    int64_t positionsComputed_ = 0;
    size_t outstanding_;
    std::exception_ptr firstError_;
    Finish finish_;
    EventsDone done_;
};

}  // namespace Ulzo::Events
