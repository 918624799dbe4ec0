#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "services/AppServices/BackgroundExecutor.h"
#include "services/AppServices/ManualDispatcher.h"

// The executor and dispatcher of a test: work runs on real worker threads,
// and its outcome reaches the code under test when the test settles it, as
// the event loop would deliver it.
struct SettledBackground {
    std::shared_ptr<Vantel::AppServices::Core::BackgroundExecutor> executor =
        std::make_shared<Vantel::AppServices::Core::BackgroundExecutor>();
    std::shared_ptr<Vantel::AppServices::Core::ManualDispatcher> dispatcher =
        std::make_shared<Vantel::AppServices::Core::ManualDispatcher>();

    // Waits for every task and delivers every outcome, including those of
    // tasks the outcomes start.
    void Settle() const {
        do {
            while (executor->RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (dispatcher->RunPending() > 0);
    }
};
