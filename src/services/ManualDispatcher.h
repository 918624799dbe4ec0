#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "services/IUiDispatcher.h"

namespace Ulzo::Services {

// A dispatcher whose queue runs only when its owner says so, on a clock that
// moves only when told: tests of timed behaviour run at once and always alike.
class ManualDispatcher final : public IUiDispatcher {
public:
    void Post(Action action) override;
    void PostDelayed(std::chrono::milliseconds delay, Action action) override;

    // Runs every action that is due, including the ones they post; returns how many ran.
    std::size_t RunPending();
    // Moves the clock forward, running each action when its time comes.
    void AdvanceBy(std::chrono::milliseconds duration);
    std::chrono::milliseconds Now() const;

private:
    bool RunNextDueBy(std::chrono::milliseconds time);

    mutable std::mutex gate_;
    std::chrono::milliseconds now_{0};
    std::uint64_t sequence_ = 0;
    std::map<std::pair<std::chrono::milliseconds, std::uint64_t>, Action> queue_;
};

}  // namespace Ulzo::Services
