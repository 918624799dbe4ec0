/*
 * Checks how background work ends: on which thread its completion runs, where an error goes and
 * what shutdown waits for. The test's own thread plays the UI thread. A completion arrives there
 * as a posted event, so a test first lets the work end, by Shutdown or by joining a thread, then
 * calls DeliverCompletions, and only then looks at what the completion stored. That order is why
 * the locals written by completions need no lock.
 */
#include "services/BackgroundExecutor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "LogCapture.h"
#include "core/Exceptions.h"

using namespace Ulzo::Services;

namespace {

// Sends the events already posted to this thread without starting an event loop, so a test decides
// at which point completions run.
void DeliverCompletions() { QCoreApplication::sendPostedEvents(); }

}  // namespace

TEST(BackgroundExecutorTest, CompletionRunsOnTheUiThreadWithTheWorksError) {
    BackgroundExecutor executor;
    QObject awaiting;
    std::exception_ptr seen;
    bool completed = false;
    QThread* completedOn = nullptr;
    executor.Run([] { throw std::runtime_error("disk full"); }, &awaiting, [&](std::exception_ptr error) {
        completed = true;
        completedOn = QThread::currentThread();
        seen = error;
    });
    // Once Shutdown returns the work has ended, so a completion that ran on the pool's thread
    // would have set the flag by now.
    executor.Shutdown();
    EXPECT_FALSE(completed) << "the completion must wait for the UI thread's queue";
    DeliverCompletions();
    ASSERT_TRUE(completed);
    EXPECT_EQ(completedOn, QThread::currentThread());
    // Must stop the test on null, because rethrowing a null exception_ptr is undefined.
    ASSERT_TRUE(seen);
    EXPECT_THROW(std::rethrow_exception(seen), std::runtime_error);
}

TEST(BackgroundExecutorTest, ShutdownWaitsForEveryTaskAndRefusesNewWork) {
    BackgroundExecutor executor;
    std::atomic<int> done{0};
    std::promise<void> release;
    // Shared, so that each of the four tasks can hold its own copy and wait on the same promise.
    auto gate = release.get_future().share();
    for (int i = 0; i < 4; ++i)
        executor.Run([&, gate] {
            gate.wait();
            ++done;
        });
    // No task can get past the gate yet, so the count is 4 even if the pool has too few threads to
    // have started them all.
    EXPECT_EQ(executor.RunningCount(), 4u);
    release.set_value();
    executor.Shutdown();
    EXPECT_EQ(done.load(), 4);
    EXPECT_EQ(executor.RunningCount(), 0u);
    EXPECT_TRUE(executor.IsShutDown());
    EXPECT_THROW(executor.Run([] {}), Ulzo::Core::InvalidOperationException);
}

TEST(BackgroundExecutorTest, AnErrorNobodyAwaitsIsLogged) {
    const auto capture = LogCapture::Install();
    {
        // The log is read right after this block, so the test relies on the destructor waiting
        // until the work has ended and its error is logged.
        BackgroundExecutor executor;
        executor.Run([] { throw std::runtime_error("disk full"); });
    }
    EXPECT_EQ(capture->Messages(Ulzo::Core::LogLevel::Error).size(), 1u);
    LogCapture::Uninstall();
}

// The awaiting object goes while its work still runs: the completion is
// dropped, and shutdown still waits for the work.
TEST(BackgroundExecutorTest, CompletionOfAnObjectDestroyedBeforeTheWorkEndsDoesNotRun) {
    BackgroundExecutor executor;
    std::promise<void> release;
    auto gate = release.get_future().share();
    std::atomic<bool> workEnded{false};
    bool completed = false;
    {
        QObject awaiting;
        executor.Run(
            [&, gate] {
                gate.wait();
                workEnded = true;
            },
            &awaiting, [&](std::exception_ptr) { completed = true; });
    }
    // Opened after the block, so the work cannot end before the awaiting object is gone.
    release.set_value();
    executor.Shutdown();
    EXPECT_TRUE(workEnded.load());
    // Without this the next check would pass for the wrong reason: a completion still waiting in
    // the queue has not run either.
    DeliverCompletions();
    EXPECT_FALSE(completed);
}

// Work that hands its end to another thread: the task lasts until that
// thread reports, and the pool's thread is free meanwhile.
TEST(BackgroundExecutorTest, HandedOffWorkEndsWhenItsFinishIsCalled) {
    BackgroundExecutor executor;
    QObject awaiting;
    std::promise<BackgroundExecutor::Finish> handedOff;
    std::exception_ptr seen;
    bool completed = false;
    executor.RunHandingOff([&](BackgroundExecutor::Finish finish) { handedOff.set_value(std::move(finish)); },
                           &awaiting, [&](std::exception_ptr error) {
                               completed = true;
                               seen = error;
                           });
    // Blocks until the work has run and handed its Finish over. From here on only this call can
    // end the task.
    BackgroundExecutor::Finish finish = handedOff.get_future().get();
    EXPECT_EQ(executor.RunningCount(), 1u) << "the work returned, but its end was handed on";
    std::thread elsewhere([&] { finish(std::make_exception_ptr(std::runtime_error("range failed"))); });
    elsewhere.join();
    // Only the join lies between the call of finish and this check, so the count has to drop
    // within that call, before the completion is delivered.
    EXPECT_EQ(executor.RunningCount(), 0u);
    DeliverCompletions();
    ASSERT_TRUE(completed);
    EXPECT_THROW(std::rethrow_exception(seen), std::runtime_error);
}

TEST(BackgroundExecutorTest, HandedOffWorkThatDropsItsFinishEndsWithAnError) {
    BackgroundExecutor executor;
    QObject awaiting;
    std::exception_ptr seen;
    // The unnamed parameter is destroyed uncalled as the work returns. That has to count as an
    // end, or Shutdown would have a task to wait for that nobody can finish.
    executor.RunHandingOff([](BackgroundExecutor::Finish) {}, &awaiting,
                           [&](std::exception_ptr error) { seen = error; });
    executor.Shutdown();
    DeliverCompletions();
    ASSERT_TRUE(seen);
    EXPECT_THROW(std::rethrow_exception(seen), Ulzo::Core::InvalidOperationException);
}

// The completion runs in a future's continuation: what it lets out would be
// kept in a future nobody reads, so it goes to the log.
TEST(BackgroundExecutorTest, ACompletionThatThrowsIsLogged) {
    const auto capture = LogCapture::Install();
    {
        BackgroundExecutor executor;
        QObject awaiting;
        // The work itself succeeds, so the one message expected below can only come from the
        // completion.
        executor.Run([] {}, &awaiting, [](std::exception_ptr) { throw std::runtime_error("grid gone"); });
        executor.Shutdown();
        // Delivered while awaiting still lives, since its destruction would drop the completion.
        DeliverCompletions();
    }
    EXPECT_EQ(capture->Messages(Ulzo::Core::LogLevel::Error),
              std::vector<std::string>{"A background task's completion failed."});
    LogCapture::Uninstall();
}
