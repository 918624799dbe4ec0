#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "services/AppServices/IUiDispatcher.h"

namespace Vantel::AppServices::Core {

// Runs work off the UI thread on threads it owns and joins. Every background
// task of the application goes through one of these, so at exit nothing is
// left running behind the destroyed services: Shutdown (or the destructor)
// waits for each task, and work that may take long must watch a cancellation
// token that its owner cancels first.
class BackgroundExecutor {
public:
    using Work = std::function<void()>;
    using Completion = std::function<void(std::exception_ptr)>;

    BackgroundExecutor() = default;
    BackgroundExecutor(const BackgroundExecutor&) = delete;
    BackgroundExecutor& operator=(const BackgroundExecutor&) = delete;
    ~BackgroundExecutor();

    // Starts the work on a thread of its own. An exception it throws is
    // swallowed; use the overload with a completion to see it.
    void Run(Work work);
    // Starts the work; once it ends, the completion runs on the dispatcher's
    // thread with the work's exception, or null. Throws InvalidOperationException
    // once shut down.
    void Run(Work work, std::shared_ptr<IUiDispatcher> dispatcher, Completion then);

    // Refuses new work and joins every task. Not from one of its own tasks.
    void Shutdown();
    // Joins the tasks that have ended; the rest keep running.
    void CollectFinished();

    bool IsShutDown() const;
    std::size_t RunningCount() const;

private:
    void Start(std::function<void()> body);
    void JoinFinished(std::unique_lock<std::mutex>& lock);

    mutable std::mutex gate_;
    bool shutDown_ = false;
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, std::thread> running_;
    std::vector<std::uint64_t> finished_;
};

}  // namespace Vantel::AppServices::Core
