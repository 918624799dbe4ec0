#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <memory>
#include <thread>

#include "Waiting.h"
#include "services/BackgroundExecutor.h"
#include "services/ManualDispatcher.h"

// Counts the events a pass over the posted events delivers on the test's
// thread.
class DeliveredEventCount final : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent*) override {
        ++count;
        return false;
    }
};

// Waits for every task of the executor and delivers their completions on the
// test's thread, as the event loop would, including those of tasks that the
// completions start. A completion a worker posts while a pass is delivering
// waits for the next pass, so the work is settled only after a pass that
// delivered nothing with no task running.
inline void SettleBackgroundWork(const Ulzo::Services::BackgroundExecutor& executor) {
    DeliveredEventCount delivered;
    QCoreApplication* application = QCoreApplication::instance();
    if (application) application->installEventFilter(&delivered);
    for (int pass = 0; pass < 10000; ++pass) {
        PollUntil([&] { return executor.RunningCount() == 0; });
        delivered.count = 0;
        QCoreApplication::sendPostedEvents();
        if (delivered.count == 0 && executor.RunningCount() == 0) break;
    }
    if (application) application->removeEventFilter(&delivered);
}

// The executor and dispatcher of a test: work runs on real worker threads,
// and its outcome reaches the code under test when the test settles it, as
// the event loop would deliver it.
struct SettledBackground {
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor =
        std::make_shared<Ulzo::Services::BackgroundExecutor>();
    std::shared_ptr<Ulzo::Services::ManualDispatcher> dispatcher = std::make_shared<Ulzo::Services::ManualDispatcher>();

    // Waits for every task and delivers every outcome and every posted action,
    // including those of tasks the outcomes start.
    void Settle() const {
        do {
            SettleBackgroundWork(*executor);
        } while (dispatcher->RunPending() > 0);
    }
};
