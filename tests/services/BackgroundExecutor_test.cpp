#include "services/AppServices/BackgroundExecutor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>

#include "services/AppServices/ManualDispatcher.h"
#include "core/Exceptions.h"

using namespace Vantel::AppServices::Core;

TEST(BackgroundExecutorTest, CompletionRunsOnTheDispatcherWithTheWorksError) {
    auto dispatcher = std::make_shared<ManualDispatcher>();
    BackgroundExecutor executor;
    std::exception_ptr seen;
    bool completed = false;
    executor.Run([] { throw std::runtime_error("disk full"); }, dispatcher,
                 [&](std::exception_ptr error) {
                     completed = true;
                     seen = error;
                 });
    executor.Shutdown();
    EXPECT_FALSE(completed) << "the completion must wait for the dispatcher";
    dispatcher->RunPending();
    ASSERT_TRUE(completed);
    ASSERT_TRUE(seen);
    EXPECT_THROW(std::rethrow_exception(seen), std::runtime_error);
}

TEST(BackgroundExecutorTest, ShutdownWaitsForEveryTaskAndRefusesNewWork) {
    BackgroundExecutor executor;
    std::atomic<int> done{0};
    std::promise<void> release;
    auto gate = release.get_future().share();
    for (int i = 0; i < 4; ++i)
        executor.Run([&, gate] {
            gate.wait();
            ++done;
        });
    EXPECT_EQ(executor.RunningCount(), 4u);
    release.set_value();
    executor.Shutdown();
    EXPECT_EQ(done.load(), 4);
    EXPECT_EQ(executor.RunningCount(), 0u);
    EXPECT_TRUE(executor.IsShutDown());
    EXPECT_THROW(executor.Run([] {}), Vantel::InvalidOperationException);
}

TEST(BackgroundExecutorTest, FinishedTasksAreJoinedWithoutWaitingForTheRest) {
    BackgroundExecutor executor;
    std::promise<void> release;
    auto gate = release.get_future().share();
    std::promise<void> quickDone;
    executor.Run([&] { quickDone.set_value(); });
    executor.Run([gate] { gate.wait(); });
    quickDone.get_future().wait();
    // The quick task may still be between its body and its bookkeeping.
    while (executor.RunningCount() != 1u) std::this_thread::yield();
    executor.CollectFinished();
    EXPECT_EQ(executor.RunningCount(), 1u);
    release.set_value();
}
