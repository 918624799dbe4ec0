/*
 * Runs each piece of work on its own thread and keeps that thread until it is joined. Both Run
 * overloads wrap the work and pass it to Start, which files the thread under an id; the thread
 * adds its id to finished_ when its body ends. Ended threads are joined by the next Start or
 * CollectFinished, and Shutdown joins those still held.
 */
#include "services/AppServices/BackgroundExecutor.h"

#include <utility>

#include "core/Exceptions.h"

namespace Vantel::AppServices::Core {

BackgroundExecutor::~BackgroundExecutor() { Shutdown(); }

void BackgroundExecutor::Run(Work work) {
    Start([work = std::move(work)] {
        // An exception that left the thread's function would end the process through
        // std::terminate.
        try {
            work();
        } catch (...) {
        }
    });
}

void BackgroundExecutor::Run(Work work, std::shared_ptr<IUiDispatcher> dispatcher, Completion then) {
    if (!dispatcher) throw ArgumentException("A background task needs a dispatcher to report back to.");
    Start([work = std::move(work), dispatcher = std::move(dispatcher), then = std::move(then)] {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        if (then) dispatcher->Post([then, error] { then(error); });
    });
}

void BackgroundExecutor::Start(std::function<void()> body) {
    std::unique_lock lock(gate_);
    if (shutDown_) throw InvalidOperationException("The application is shutting down; no new work can start.");
    JoinFinished(lock);
    // The gate stays locked until the thread is in the map, so a body that ends at once still
    // finds its id in running_.
    const auto id = nextId_++;
    // The thread registers itself as finished only after the body is done, so a
    // join from CollectFinished never waits on real work.
    running_.emplace(id, std::thread([this, id, body = std::move(body)] {
                         body();
                         std::lock_guard done(gate_);
                         // After Shutdown took the thread over, it is joined there.
                         if (running_.contains(id)) finished_.push_back(id);
                     }));
}

void BackgroundExecutor::JoinFinished(std::unique_lock<std::mutex>& lock) {
    std::vector<std::thread> ended;
    for (const auto id : finished_) {
        const auto found = running_.find(id);
        if (found == running_.end()) continue;
        ended.push_back(std::move(found->second));
        running_.erase(found);
    }
    finished_.clear();
    lock.unlock();
    for (auto& thread : ended) thread.join();
    lock.lock();
}

void BackgroundExecutor::CollectFinished() {
    std::unique_lock lock(gate_);
    JoinFinished(lock);
}

void BackgroundExecutor::Shutdown() {
    std::map<std::uint64_t, std::thread> all;
    {
        std::lock_guard lock(gate_);
        // Checked before anything changes, because a thread cannot join itself; the throw leaves
        // the executor as it was.
        for (const auto& [id, thread] : running_)
            if (thread.get_id() == std::this_thread::get_id())
                throw InvalidOperationException("A background task cannot shut down the executor it runs on.");
        shutDown_ = true;
        all.swap(running_);
        finished_.clear();
    }
    // A task takes the gate as it ends, so joining while holding it would deadlock.
    for (auto& [id, thread] : all) thread.join();
    // The joined tasks marked themselves finished on their way out; none of
    // them is running any more.
    std::lock_guard lock(gate_);
    finished_.clear();
}

bool BackgroundExecutor::IsShutDown() const {
    std::lock_guard lock(gate_);
    return shutDown_;
}

std::size_t BackgroundExecutor::RunningCount() const {
    std::lock_guard lock(gate_);
    // Ids enter finished_ only while they are in running_, and both are cleaned up under the same
    // lock, so the difference cannot fall below zero. With 3 threads held and 1 of them ended it
    // gives 2.
    return running_.size() - finished_.size();
}

}  // namespace Vantel::AppServices::Core
