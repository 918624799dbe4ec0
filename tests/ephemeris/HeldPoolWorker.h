#pragma once

#include <future>
#include <latch>

#include "ephemeris/SwissEphemerisThreadPool.h"

// Keeps one worker of the pool busy from construction until Release, so a
// test can queue work behind it and see in which order the pool serves it.
class HeldPoolWorker {
public:
    HeldPoolWorker()
        : held_(Ulzo::EphemerisEngine::SwissEphemerisThreadPool::Run([this] {
              started_.count_down();
              release_.wait();
          })) {
        started_.wait();
    }
    HeldPoolWorker(const HeldPoolWorker&) = delete;
    HeldPoolWorker& operator=(const HeldPoolWorker&) = delete;
    ~HeldPoolWorker() {
        if (held_.valid()) Release();
    }

    void Release() {
        release_.count_down();
        held_.get();
    }

private:
    std::latch started_{1};
    std::latch release_{1};
    std::future<void> held_;
};
