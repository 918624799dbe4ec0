#include "ephemeris/SwissEphemerisThreadPool.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Exceptions.h"
#include "core/Logging.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Compute.h"

namespace Ulzo::EphemerisEngine {
namespace {

using WorkItem = SwissEphemerisThreadPool::WorkItem;
using Batch = std::deque<WorkItem>;

constexpr const char* kNoUsableWorker =
    "No SwissEphemerisThreadPool worker could prepare its thread, so the work cannot run. See the log for the error.";

thread_local std::string workerName;

// Shared between the pool's static functions and its worker threads. It lives
// until static destruction, where the workers are stopped and joined: a
// program that returns from main without calling Shutdown must not end with
// joinable threads (std::thread's destructor would terminate the process).
struct PoolState {
    ~PoolState();

    // Made before the state is complete, so the loggers outlive the workers
    // joined at exit.
    Core::LoggerFactory& loggers = Core::LoggerFactory::Instance();

    std::mutex initializationGate;  // serialises Initialize and Shutdown
    std::mutex resetGate;           // one library re-point at a time, process-wide

    std::mutex queueGate;  // guards everything below but the atomics
    std::condition_variable queueChanged;
    // Waiting batches, served in turn one item at a time: a run split into
    // many items then holds back work queued after it by one item at most.
    std::deque<Batch> queue;
    bool queueOpen = false;
    bool initialized = false;  // workers and queue exist
    bool noUsableWorker = false;
    std::function<void()> preparationOverride;

    std::vector<std::thread> workers;
    int workerCount = 0;
    std::atomic<int> readyWorkers{0};
    std::atomic<int> failedWorkers{0};
    std::atomic<bool> initializationSettled{false};
    std::promise<void> initialization;
    std::function<void(std::exception_ptr)> onInitializationSettled;  // set before the workers start
};

PoolState& State() {
    static PoolState state;
    return state;
}

Core::Logger PoolLogger() { return Core::GetLogger("Vantel.SwissEphemeris.SwissEphemerisThreadPool"); }

void NameThisThread(int index) {
    workerName = SwissEphemerisThreadPool::WorkerNamePrefix + std::to_string(index);
    const std::string osName = "SwissEph-W-" + std::to_string(index);
    pthread_setname_np(pthread_self(), osName.substr(0, 15).c_str());
}

void SettleInitialization(PoolState& state, std::exception_ptr error) {
    if (state.initializationSettled.exchange(true)) return;
    if (error) {
        state.initialization.set_exception(error);
    } else {
        state.initialization.set_value();
    }
    if (state.onInitializationSettled) state.onInitializationSettled(error);
}

void Cancel(WorkItem& item) {
    item.Run = nullptr;
    item.Fail(std::make_exception_ptr(Core::OperationCanceledException()));
}

// The first item of the first waiting batch; the rest of that batch waits
// behind the other batches.
WorkItem TakeNext(std::deque<Batch>& queue) {
    Batch batch = std::move(queue.front());
    queue.pop_front();
    WorkItem item = std::move(batch.front());
    batch.pop_front();
    if (!batch.empty()) queue.push_back(std::move(batch));
    return item;
}

void Execute(PoolState& state, WorkItem& item) {
    if (item.Token.IsCancellationRequested()) {
        Cancel(item);  // never ran, so the library needs no reset
        return;
    }
    try {
        item.Run();
    } catch (...) {
        item.Fail(std::current_exception());
    }
    item.Run = nullptr;
    std::lock_guard reset(state.resetGate);
    Ephemeris::ResetThread();
}

void PrepareThread(PoolState& state) {
    std::function<void()> prepare;
    {
        std::lock_guard lock(state.queueGate);
        prepare = state.preparationOverride;
    }
    std::lock_guard reset(state.resetGate);
    if (prepare) {
        prepare();
    } else {
        Ephemeris::InitializeThread();
    }
}

// With no worker left to serve the queue, waiting items would never finish.
void GiveUpOnQueue(PoolState& state) {
    std::deque<Batch> abandoned;
    {
        std::lock_guard lock(state.queueGate);
        state.noUsableWorker = true;
        abandoned.swap(state.queue);
    }
    for (auto& batch : abandoned) {
        for (auto& item : batch) {
            item.Run = nullptr;
            item.Fail(std::make_exception_ptr(Core::InvalidOperationException(kNoUsableWorker)));
        }
    }
}

void WorkerLoop(PoolState& state, int index) {
    NameThisThread(index);
    try {
        PrepareThread(state);
    } catch (...) {
        PoolLogger().LogError(std::current_exception(), "Worker {WorkerName} could not prepare its thread", workerName);
        SettleInitialization(state, std::current_exception());
        if (state.failedWorkers.fetch_add(1) + 1 == state.workerCount) GiveUpOnQueue(state);
        return;
    }
    if (state.readyWorkers.fetch_add(1) + 1 == state.workerCount) SettleInitialization(state, nullptr);

    for (;;) {
        WorkItem item;
        {
            std::unique_lock lock(state.queueGate);
            state.queueChanged.wait(lock, [&] { return !state.queue.empty() || !state.queueOpen; });
            if (!state.queueOpen) break;
            item = TakeNext(state.queue);
        }
        Execute(state, item);
    }
    Ephemeris::CloseThread();
}

// Items already running are waited for (a generation run ends by itself);
// items still queued complete as cancelled without running.
void StopWorkers(PoolState& state) {
    std::lock_guard initializationLock(state.initializationGate);
    std::deque<Batch> pending;
    {
        std::lock_guard lock(state.queueGate);
        state.queueOpen = false;
        state.initialized = false;
        pending.swap(state.queue);
    }
    state.queueChanged.notify_all();
    for (auto& worker : state.workers) {
        if (worker.joinable()) worker.join();
    }
    state.workers.clear();
    for (auto& batch : pending) {
        for (auto& item : batch) Cancel(item);  // they never ran
    }
}

PoolState::~PoolState() { StopWorkers(*this); }

}  // namespace

std::shared_future<void> SwissEphemerisThreadPool::Initialize(std::optional<int> workerCount,
                                                              std::function<void(std::exception_ptr)> onSettled) {
    PoolState& state = State();
    std::lock_guard initializationLock(state.initializationGate);
    if (IsInitialized()) {
        throw Core::InvalidOperationException(
            "SwissEphemerisThreadPool has already been initialized. Call Shutdown() first to reinitialize.");
    }
    if (!Ephemeris::DataPath()) {
        throw Core::InvalidOperationException(
            "Ephemeris.Initialize() must be called before initializing SwissEphemerisThreadPool.");
    }
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int count = workerCount.value_or(std::min(processors, MaxDefaultWorkers));
    if (count <= 0) count = 1;

    state.readyWorkers = 0;
    state.failedWorkers = 0;
    state.workerCount = count;
    state.initializationSettled = false;
    state.initialization = std::promise<void>();
    state.onInitializationSettled = std::move(onSettled);
    std::shared_future<void> ready = state.initialization.get_future().share();
    {
        std::lock_guard lock(state.queueGate);
        state.queue.clear();
        state.queueOpen = true;
        state.noUsableWorker = false;
    }
    state.workers.clear();
    for (int i = 0; i < count; ++i) state.workers.emplace_back(WorkerLoop, std::ref(state), i);
    {
        std::lock_guard lock(state.queueGate);
        state.initialized = true;
    }
    state.queueChanged.notify_all();
    return ready;
}

bool SwissEphemerisThreadPool::IsInitialized() {
    PoolState& state = State();
    std::lock_guard lock(state.queueGate);
    return state.initialized;
}

int SwissEphemerisThreadPool::WorkerCount() {
    PoolState& state = State();
    std::lock_guard lock(state.queueGate);
    return state.initialized ? state.workerCount : 0;
}

void SwissEphemerisThreadPool::RunBatch(std::vector<WorkItem> items) {
    if (items.empty()) return;
    Enqueue(Batch(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())));
}

void SwissEphemerisThreadPool::Enqueue(WorkItem item) {
    Batch batch;
    batch.push_back(std::move(item));
    Enqueue(std::move(batch));
}

void SwissEphemerisThreadPool::Enqueue(std::deque<WorkItem> batch) {
    PoolState& state = State();
    for (const auto& item : batch) {
        if (item.Token.IsCancellationRequested()) throw Core::OperationCanceledException();
    }

    std::unique_lock lock(state.queueGate);
    if (!state.initialized &&
        !state.queueChanged.wait_for(lock, InitializationWait, [&] { return state.initialized; })) {
        throw Core::InvalidOperationException(
            "SwissEphemerisThreadPool initialization timed out. Ensure InitializeAsync() is called at startup.");
    }
    if (state.noUsableWorker) throw Core::InvalidOperationException(kNoUsableWorker);
    const bool several = batch.size() > 1;
    state.queue.push_back(std::move(batch));
    lock.unlock();
    if (several) {
        state.queueChanged.notify_all();
    } else {
        state.queueChanged.notify_one();
    }
}

void SwissEphemerisThreadPool::Shutdown() { StopWorkers(State()); }

std::string SwissEphemerisThreadPool::CurrentWorkerName() { return workerName; }

void SwissEphemerisThreadPool::SetThreadPreparationForTesting(std::function<void()> prepare) {
    PoolState& state = State();
    std::lock_guard lock(state.queueGate);
    state.preparationOverride = std::move(prepare);
}

}  // namespace Ulzo::EphemerisEngine
