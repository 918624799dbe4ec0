#pragma once

#include <QObject>
#include <QThreadPool>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace Ulzo::Services {

// Runs work off the UI thread on a thread pool it owns and waits for. Every
// background task of the application goes through one of these, so at exit
// nothing is left running behind the destroyed services: Shutdown (or the
// destructor) waits for each task and joins the pool's threads, and work that
// may take long must watch a cancellation token that its owner cancels first.
//
// Create it on the UI thread: completions run there, as queued continuations
// of the work's future, and only while the object that awaits them lives.
class BackgroundExecutor {
public:
    using Work = std::function<void()>;
    using Completion = std::function<void(std::exception_ptr)>;
    // Reports the end of work that finishes elsewhere: once, from any thread,
    // with its error or null.
    using Finish = std::function<void(std::exception_ptr)>;
    using HandOffWork = std::function<void(Finish)>;

    BackgroundExecutor();
    BackgroundExecutor(const BackgroundExecutor&) = delete;
    BackgroundExecutor& operator=(const BackgroundExecutor&) = delete;
    ~BackgroundExecutor();

    // Starts the work on the pool. An exception it throws is logged.
    void Run(Work work);
    // As Run, but once shut down (the application is closing) the work runs
    // here instead of being refused: for what must still reach the disk.
    void RunOrHere(const Work& work);
    // Starts the work; once it ends, `then` runs on the UI thread with the
    // work's exception, or null, unless `context` is gone by then. Call it on
    // the UI thread. Throws InvalidOperationException once shut down. An
    // exception `then` lets out is logged; one the user must see, `then`
    // reports itself.
    void Run(Work work, const QObject* context, Completion then);
    // Like Run, for work that hands its end to someone else, such as another
    // pool's workers: the task ends when `finish` is called (or when every copy
    // of it is dropped uncalled, which ends it with an error), not when the
    // work returns, so no thread waits for the rest.
    void RunHandingOff(HandOffWork work, const QObject* context, Completion then);

    // Refuses new work and waits for every task. Not from one of its own tasks.
    void Shutdown();

    bool IsShutDown() const;
    // Tasks started and not yet ended; an ended task's completion is queued.
    std::size_t RunningCount() const;

private:
    class Task;

    void Start(HandOffWork work, const QObject* context, Completion then);
    void EndOne();

    mutable std::mutex gate_;
    std::condition_variable idle_;
    bool shutDown_ = false;
    std::size_t outstanding_ = 0;
    // Completions are queued to this object, on the thread that made the
    // executor; it outlives every task, since Shutdown waits for them.
    std::unique_ptr<QObject> home_ = std::make_unique<QObject>();
    QThreadPool pool_;
};

}  // namespace Ulzo::Services
