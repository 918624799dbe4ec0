#pragma once

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <thread>

#include "services/AppServices/BackgroundExecutor.h"
#include "services/AppServices/ManualDispatcher.h"

// Waits for every task of the executor and delivers their completions on the
// test's thread, as the event loop would, including those of tasks that the
// completions start.
inline void SettleBackgroundWork(const Vantel::AppServices::Core::BackgroundExecutor& executor) {
    do {
        while (executor.RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // An ended task's completion is already queued.
        QCoreApplication::sendPostedEvents();
    } while (executor.RunningCount() > 0);
}

// The executor and dispatcher of a test: work runs on real worker threads,
// and its outcome reaches the code under test when the test settles it, as
// the event loop would deliver it.
struct SettledBackground {
    std::shared_ptr<Vantel::AppServices::Core::BackgroundExecutor> executor =
        std::make_shared<Vantel::AppServices::Core::BackgroundExecutor>();
    std::shared_ptr<Vantel::AppServices::Core::ManualDispatcher> dispatcher =
        std::make_shared<Vantel::AppServices::Core::ManualDispatcher>();

    // Waits for every task and delivers every outcome and every posted action,
    // including those of tasks the outcomes start.
    void Settle() const {
        do {
            SettleBackgroundWork(*executor);
        } while (dispatcher->RunPending() > 0);
    }
};
