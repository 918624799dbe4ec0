#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// How long a test waits for what it expects before it fails; far beyond what
// a loaded or sanitized run needs, so only a fault reaches it.
inline constexpr std::chrono::milliseconds PatienceLimit = std::chrono::seconds(30);

// Checks `condition` until it holds, for states no signal announces (a task
// count, a counter another thread moves); between checks the thread steps
// aside briefly. False when it still fails at `timeout`.
template <class Condition>
bool PollUntil(Condition&& condition, std::chrono::milliseconds timeout = PatienceLimit) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// A door that work waits at until the test opens it, so the test decides
// when the work goes on instead of hoping a pause is long enough.
class Gate {
public:
    explicit Gate(bool open = true) : open_(open) {}

    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Returns once the door is open, at once when it already is.
    void Pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        --waiting_;
    }
    // Waits until `count` workers stand at the closed door.
    bool AwaitWaiting(int count, std::chrono::milliseconds timeout = PatienceLimit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return waiting_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_;
    int waiting_ = 0;
};
