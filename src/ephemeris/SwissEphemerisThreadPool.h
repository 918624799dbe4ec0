#pragma once

#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Cancellation.h"

namespace Ulzo::EphemerisEngine {

// The threads that do every calculation of the system. Each worker points the
// library at the data folder once when it starts, and after every work item
// closes and re-points it under one process-wide lock, so each item starts
// from a freshly opened library. A work item is a whole generation run or one
// range of its steps.
//
// Waiting work is served in turn: a batch of items (RunBatch) is taken one
// item at a time, alternating with the other waiting batches, and a single
// Run item counts as a batch of its own. Among single items that is the
// order they came in.
class SwissEphemerisThreadPool {
public:
    static constexpr int MaxDefaultWorkers = 8;
    static constexpr std::chrono::seconds InitializationWait{30};
    static constexpr const char* WorkerNamePrefix = "SwissEphemeris-Worker-";

    // Starts the workers: `workerCount`, or min(processor count, 8); at least 1.
    // The future completes when every worker has prepared its thread, or fails
    // with the first preparation error. `onSettled`, when given, is told the
    // same once, on the worker that settles it, so a caller can follow the
    // start without a thread of its own waiting on the future.
    static std::shared_future<void> Initialize(std::optional<int> workerCount = std::nullopt,
                                               std::function<void(std::exception_ptr)> onSettled = {});
    static bool IsInitialized();
    // The number of workers, or 0 before the pool is initialised.
    static int WorkerCount();

    // Runs `work` on a worker. The future carries its result, its exception, or
    // an OperationCanceledException when `token` was cancelled before it ran.
    template <class Work>
    static std::future<std::invoke_result_t<Work&>> Run(Work work, Core::CancellationToken token = {});

    // Completes queued items as cancelled, joins the workers (each closes the
    // library on its own thread) and leaves the pool ready to initialise again.
    static void Shutdown();

    // The pool's name of the calling worker thread ("SwissEphemeris-Worker-N"),
    // or "" on any other thread. The OS gets a shorter name: Linux allows 15
    // characters.
    static std::string CurrentWorkerName();

    // Replaces what a worker does to prepare its thread; lets tests make
    // preparation fail. Empty restores the normal preparation.
    static void SetThreadPreparationForTesting(std::function<void()> prepare);

    struct WorkItem {
        std::function<void()> Run;
        std::function<void(std::exception_ptr)> Fail;
        Core::CancellationToken Token;
    };

    // Queues `items` as one batch, served in turn with the other waiting work.
    // An item's Run completes its own result; Fail gets its exception, or an
    // OperationCanceledException when its token fired before it ran. Throws,
    // queueing none, when Run would throw.
    static void RunBatch(std::vector<WorkItem> items);

private:
    static void Enqueue(WorkItem item);
    static void Enqueue(std::deque<WorkItem> batch);
};

template <class Work>
std::future<std::invoke_result_t<Work&>> SwissEphemerisThreadPool::Run(Work work, Core::CancellationToken token) {
    using Result = std::invoke_result_t<Work&>;
    auto promise = std::make_shared<std::promise<Result>>();
    auto future = promise->get_future();
    auto shared = std::make_shared<Work>(std::move(work));
    WorkItem item;
    item.Run = [promise, shared] {
        if constexpr (std::is_void_v<Result>) {
            (*shared)();
            promise->set_value();
        } else {
            promise->set_value((*shared)());
        }
    };
    item.Fail = [promise](std::exception_ptr error) { promise->set_exception(error); };
    item.Token = std::move(token);
    Enqueue(std::move(item));
    return future;
}

}  // namespace Ulzo::EphemerisEngine
