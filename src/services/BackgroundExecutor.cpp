#include "services/BackgroundExecutor.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <algorithm>
#include <atomic>
#include <utility>

#include "core/Exceptions.h"
#include "core/Logging.h"

namespace Ulzo::Services {

namespace {

// The executor whose task the calling thread is running, if any.
thread_local const BackgroundExecutor* runningFor = nullptr;

// The tasks are mostly file reads and writes that wait on the disk, so a
// machine with few cores still runs a handful side by side.
constexpr int MinimumThreads = 4;

Core::Logger ExecutorLogger() { return Core::GetLogger("Ulzo.BackgroundExecutor"); }

// A completion runs in a future's continuation, where a throw would be kept
// in a future nobody reads: it is logged instead.
void Complete(const BackgroundExecutor::Completion& then, std::exception_ptr error) {
    try {
        then(std::move(error));
    } catch (...) {
        ExecutorLogger().LogError(std::current_exception(), "A background task's completion failed.");
    }
}

// Work that ends when it returns, as a task whose end is reported.
BackgroundExecutor::HandOffWork EndingOnReturn(BackgroundExecutor::Work work) {
    return [work = std::move(work)](const BackgroundExecutor::Finish& finish) {
        work();
        finish(nullptr);
    };
}

}  // namespace

// One task's end: the first report settles its future and counts it as ended.
// Dropped unreported, it ends the task with an error rather than leave
// Shutdown waiting for an end that cannot come.
class BackgroundExecutor::Task {
public:
    Task(BackgroundExecutor& owner, QPromise<std::exception_ptr> promise)
        : owner_(owner), promise_(std::move(promise)) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        End(std::make_exception_ptr(
            Core::InvalidOperationException("A background task ended without reporting its end.")));
    }

    void End(std::exception_ptr error) {
        if (ended_.exchange(true)) return;
        promise_.addResult(std::move(error));
        // Queues the completion, so it is on its way before the task counts as ended.
        promise_.finish();
        owner_.EndOne();
    }

private:
    BackgroundExecutor& owner_;
    QPromise<std::exception_ptr> promise_;
    std::atomic<bool> ended_{false};
};

BackgroundExecutor::BackgroundExecutor() {
    pool_.setMaxThreadCount(std::max(MinimumThreads, QThread::idealThreadCount()));
}

BackgroundExecutor::~BackgroundExecutor() { Shutdown(); }

void BackgroundExecutor::Run(Work work) {
    Start(EndingOnReturn(std::move(work)), nullptr, [](std::exception_ptr error) {
        if (error) ExecutorLogger().LogError(error, "A background task failed.");
    });
}

void BackgroundExecutor::RunOrHere(const Work& work) {
    try {
        Run(work);
    } catch (const Core::InvalidOperationException&) {
        work();
    }
}

void BackgroundExecutor::Run(Work work, const QObject* context, Completion then) {
    RunHandingOff(EndingOnReturn(std::move(work)), context, std::move(then));
}

void BackgroundExecutor::RunHandingOff(HandOffWork work, const QObject* context, Completion then) {
    if (!context) throw Core::ArgumentException("A background task needs an object that awaits its end.");
    Start(std::move(work), context, std::move(then));
}

void BackgroundExecutor::Start(HandOffWork work, const QObject* context, Completion then) {
    {
        std::lock_guard lock(gate_);
        if (shutDown_)
            throw Core::InvalidOperationException("The application is shutting down; no new work can start.");
        ++outstanding_;
    }
    QPromise<std::exception_ptr> promise;
    QFuture<std::exception_ptr> ended = promise.future();
    promise.start();
    if (context) {
        // The guard is read on the UI thread only, where the awaiting object dies.
        ended.then(home_.get(), [awaiting = QPointer<const QObject>(context), then = std::move(then)](
                                    std::exception_ptr error) {
            if (awaiting && then) Complete(then, std::move(error));
        });
    } else if (then) {
        // Without an awaiting object the completion runs where the work ended.
        ended.then(QtFuture::Launch::Sync,
                   [then = std::move(then)](std::exception_ptr error) { Complete(then, std::move(error)); });
    }
    pool_.start([this, work = std::move(work), task = std::make_shared<Task>(*this, std::move(promise))]() mutable {
        runningFor = this;
        try {
            work([task](std::exception_ptr error) { task->End(std::move(error)); });
        } catch (...) {
            task->End(std::current_exception());
        }
        // From here only the copies of `finish` the work handed on keep the task open.
        task.reset();
        runningFor = nullptr;
    });
}

void BackgroundExecutor::EndOne() {
    std::lock_guard lock(gate_);
    if (--outstanding_ == 0) idle_.notify_all();
}

void BackgroundExecutor::Shutdown() {
    if (runningFor == this)
        throw Core::InvalidOperationException("A background task cannot shut down the executor it runs on.");
    std::unique_lock lock(gate_);
    shutDown_ = true;
    idle_.wait(lock, [this] { return outstanding_ == 0; });
    lock.unlock();
    pool_.waitForDone();
}

bool BackgroundExecutor::IsShutDown() const {
    std::lock_guard lock(gate_);
    return shutDown_;
}

std::size_t BackgroundExecutor::RunningCount() const {
    std::lock_guard lock(gate_);
    return outstanding_;
}

}  // namespace Ulzo::Services
