/*
 * Exercises the static worker pool through its whole life: start, queued work, cancellation,
 * failure, shutdown and process exit. Initialize starts the workers and returns a future for their
 * readiness; Run hands an item to them and returns a future that carries its result or exception.
 * Tests that depend on queue order use a single worker and keep it busy until everything is
 * queued. The pool is shared by the whole process, so the fixture shuts it down after each of its
 * tests, while the exit test leaves that to a child process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <latch>
#include <mutex>
#include <string>
#include <vector>
#include <thread>

#include "HeldPoolWorker.h"
#include "Waiting.h"
#include "core/Exceptions.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "ephemeris/Compute.h"
#include "core/ThreadIdentity.h"

using namespace Ulzo::EphemerisEngine;
using Ulzo::Core::CancellationSource;
using Ulzo::Core::InvalidOperationException;
using Ulzo::Core::OperationCanceledException;

namespace {

class SwissEphemerisThreadPoolTest : public ::testing::Test {
protected:
    // The pool goes first, so that the preparation hook is not replaced while a worker may still
    // be calling it. Without the reset, a hook that throws would spoil the start of the next
    // test's pool.
    void TearDown() override {
        SwissEphemerisThreadPool::Shutdown();
        SwissEphemerisThreadPool::SetThreadPreparationForTesting(nullptr);
    }
};

// Gives the text of the exception the action throws, or an empty string if it throws none, so
// callers must compare with a text that is not empty.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(SwissEphemerisThreadPoolTest, RunsWorkOnNamedPreparedWorkers) {
    SwissEphemerisThreadPool::Initialize(2).get();
    EXPECT_TRUE(SwissEphemerisThreadPool::IsInitialized());
    // An exception inside the item comes out of name.get(), so a worker on which
    // EnsureThreadInitialized throws fails the test too.
    auto name = SwissEphemerisThreadPool::Run([] {
        Ephemeris::EnsureThreadInitialized();
        return SwissEphemerisThreadPool::CurrentWorkerName();
    });
    const std::string workerName = name.get();
    EXPECT_TRUE(workerName == "SwissEphemeris-Worker-0" || workerName == "SwissEphemeris-Worker-1") << workerName;
    // The test's own thread is not a worker and therefore has no worker name.
    EXPECT_EQ(SwissEphemerisThreadPool::CurrentWorkerName(), "");
}

TEST_F(SwissEphemerisThreadPoolTest, AtLeastOneWorkerAndNoSecondInitialization) {
    SwissEphemerisThreadPool::Initialize(0).get();
    EXPECT_EQ(SwissEphemerisThreadPool::Run([] { return SwissEphemerisThreadPool::CurrentWorkerName(); }).get(),
              "SwissEphemeris-Worker-0");
    // The refusal is thrown by Initialize itself and not through its future, since nothing here
    // calls get().
    EXPECT_EQ(MessageOf([] { SwissEphemerisThreadPool::Initialize(); }),
              "SwissEphemerisThreadPool has already been initialized. Call Shutdown() first to reinitialize.");
}

TEST_F(SwissEphemerisThreadPoolTest, ItemCancelledWhileQueuedNeverRuns) {
    SwissEphemerisThreadPool::Initialize(1).get();
    // Keeps the only worker busy, so the item queued below cannot start before its token is
    // cancelled.
    HeldPoolWorker worker;

    CancellationSource cancel;
    std::atomic<bool> ran{false};
    auto queued = SwissEphemerisThreadPool::Run([&] { ran = true; }, cancel.Token());
    cancel.Cancel();
    worker.Release();

    // get() returns only once the worker has dealt with the item, so the flag is read after the
    // point where the item could have run.
    EXPECT_THROW(queued.get(), OperationCanceledException);
    EXPECT_FALSE(ran);

    // A token cancelled beforehand makes Run itself throw, whereas one cancelled in the queue is
    // reported through the future.
    CancellationSource already;
    already.Cancel();
    EXPECT_THROW(SwissEphemerisThreadPool::Run([] {}, already.Token()), OperationCanceledException);
}

TEST_F(SwissEphemerisThreadPoolTest, WaitingBatchesAndSingleItemsTakeTurns) {
    SwissEphemerisThreadPool::Initialize(1).get();
    HeldPoolWorker worker;

    std::mutex gate;
    std::string order;
    std::atomic<int> finished{0};
    // Queues one batch with an item per letter. The letter is captured by value because the loop
    // variable is gone when the item runs; the rest is captured by reference, so the test must not
    // return before all items have finished.
    const auto batch = [&](std::string names) {
        std::vector<SwissEphemerisThreadPool::WorkItem> items;
        for (char name : names) {
            items.push_back({[&, name] {
                                 std::lock_guard lock(gate);
                                 order += name;
                                 ++finished;
                             },
                             [](std::exception_ptr) {}, {}});
        }
        SwissEphemerisThreadPool::RunBatch(std::move(items));
    };
    // Three sources wait in the order aaaa, s, bb. Serving one item from each in turn gives a, s,
    // b, then a, b, then the last two a's: "asbabaa". Plain first-in, first-out order would give
    // "aaaasbb".
    batch("aaaa");
    auto single = SwissEphemerisThreadPool::Run([&] {
        std::lock_guard lock(gate);
        order += 's';
    });
    batch("bb");
    worker.Release();
    // The single item is not in the count of finished ones, so both waits are needed before the
    // order can be read without the lock.
    single.get();
    while (finished < 6) std::this_thread::yield();
    EXPECT_EQ(order, "asbabaa");

    // A batch with a cancelled token is refused whole.
    CancellationSource cancel;
    cancel.Cancel();
    std::vector<SwissEphemerisThreadPool::WorkItem> refused;
    refused.push_back({[] {}, [](std::exception_ptr) {}, {}});
    refused.push_back({[] {}, [](std::exception_ptr) {}, cancel.Token()});
    EXPECT_THROW(SwissEphemerisThreadPool::RunBatch(std::move(refused)), OperationCanceledException);
}

TEST_F(SwissEphemerisThreadPoolTest, AFailedItemLeavesTheWorkerServingAndFreshlyReset) {
    SwissEphemerisThreadPool::Initialize(1).get();
    auto failing = SwissEphemerisThreadPool::Run([]() -> int { throw std::runtime_error("boom"); });
    EXPECT_THROW(failing.get(), std::runtime_error);

    // With one worker, this item runs on the same thread that has just seen the exception.
    auto next = SwissEphemerisThreadPool::Run([] {
        Ephemeris::EnsureThreadInitialized();
        Ephemeris::Values values{};
        char error[256] = {};
        // The flags ask for the data files (2) and speeds (256). The library returns the flags it
        // really used, so bit 2 is missing if it fell back to another ephemeris.
        return Ulzo::EphemerisEngine::Compute::swe_calc_ut_ptr(2451545.0, 0, 2 | 256, values.data(), error);
    });
    const int32_t flags = next.get();
    EXPECT_TRUE(flags & 2) << "the worker must still read the data files";
}

// A caller follows the start through the callback instead of a thread of
// its own blocked on the future: it hears once, from a worker, what the
// future says.
TEST_F(SwissEphemerisThreadPoolTest, TheSettlingWorkerTellsTheCallbackOnceWhatTheFutureSays) {
    // Written by workers under the lock. The checks read it without the lock, which is sound only
    // after Shutdown has ended the workers.
    struct Heard {
        std::mutex gate;
        std::vector<std::exception_ptr> errors;
        std::vector<std::string> threads;
    };
    const auto listen = [](Heard& heard) {
        return [&heard](std::exception_ptr error) {
            std::lock_guard lock(heard.gate);
            heard.errors.push_back(error);
            heard.threads.push_back(SwissEphemerisThreadPool::CurrentWorkerName());
        };
    };

    Heard started;
    SwissEphemerisThreadPool::Initialize(3, listen(started)).get();
    // Stopping the pool before counting gives a second, late call from another of the three
    // workers the chance to show up.
    SwissEphemerisThreadPool::Shutdown();
    ASSERT_EQ(started.errors.size(), 1u);
    EXPECT_EQ(started.errors[0], nullptr);
    // rfind with start position 0 can match only at the beginning, so this checks that the name
    // starts with the worker prefix.
    EXPECT_EQ(started.threads[0].rfind(SwissEphemerisThreadPool::WorkerNamePrefix, 0), 0u);

    Heard failed;
    SwissEphemerisThreadPool::SetThreadPreparationForTesting([] { throw std::runtime_error("cannot prepare"); });
    auto ready = SwissEphemerisThreadPool::Initialize(2, listen(failed));
    EXPECT_THROW(ready.get(), std::runtime_error);
    SwissEphemerisThreadPool::Shutdown();
    // Both workers fail to prepare, yet the failure is reported once.
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failed.errors[0]), std::runtime_error);
}

TEST_F(SwissEphemerisThreadPoolTest, WithNoPreparedWorkerRunAsyncFailsAtOnce) {
    SwissEphemerisThreadPool::SetThreadPreparationForTesting([] { throw std::runtime_error("cannot prepare"); });
    auto ready = SwissEphemerisThreadPool::Initialize(2);
    EXPECT_THROW(ready.get(), std::runtime_error);
    // Both workers have failed once the pool refuses work; until then an item
    // may still be queued, and is then failed rather than left waiting.
    const bool refused = PollUntil([] {
        // An accepted item must fail through its future, which EXPECT_THROW absorbs, and the poll
        // goes on. Only a throw from Run itself reaches the outer catch and ends the poll.
        try {
            auto future = SwissEphemerisThreadPool::Run([] {});
            EXPECT_THROW(future.get(), InvalidOperationException);
            return false;
        } catch (const InvalidOperationException&) {
            return true;
        }
    });
    EXPECT_TRUE(refused) << "RunAsync kept accepting work with no usable worker";
}

TEST_F(SwissEphemerisThreadPoolTest, ShutdownCancelsWaitingWorkAndAllowsReinitialization) {
    SwissEphemerisThreadPool::Initialize(1).get();
    // Makes sure the blocker is running before the shutdown begins; still queued, it would be
    // cancelled like the waiting item and blocker.get() would throw.
    std::latch started(1);
    std::atomic<bool> release{false};
    auto blocker = SwissEphemerisThreadPool::Run([&] {
        started.count_down();
        while (!release) std::this_thread::yield();
    });
    started.wait();
    auto waiting = SwissEphemerisThreadPool::Run([] { return 1; });
    // Shutdown blocks until the running item ends, and that item ends only when this thread
    // releases it, so calling it here would deadlock.
    std::thread stopper([] { SwissEphemerisThreadPool::Shutdown(); });
    // The shutdown has closed the queue and waits for the running item.
    EXPECT_TRUE(PollUntil([] { return !SwissEphemerisThreadPool::IsInitialized(); }));
    // Released only after the queue is closed; earlier, the worker could take the waiting item and
    // return 1 instead of cancelling it.
    release = true;
    stopper.join();
    blocker.get();
    EXPECT_THROW(waiting.get(), OperationCanceledException);
    EXPECT_FALSE(SwissEphemerisThreadPool::IsInitialized());

    SwissEphemerisThreadPool::Initialize(1).get();
    EXPECT_EQ(SwissEphemerisThreadPool::Run([] { return 7; }).get(), 7);
}

// Returning from main runs the same static destruction as std::exit: the pool
// must stop and join its workers there, or std::thread's destructor ends the
// process with "terminate called without an active exception".
TEST(SwissEphemerisThreadPoolDeathTest, AProcessThatNeverShutsThePoolDownExitsCleanly) {
    // In this style the child runs the test binary afresh instead of continuing from a fork, which
    // would copy only the calling thread of a process that may have others.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        std::function<void()> usePool;
    } cases[] = {
        {"idle after an item", [] { SwissEphemerisThreadPool::Run([] {}).get(); }},
        {"still preparing", [] {}},
        {"an item running and one queued",
         [] {
             // Both outlive the item, which may still be inside either.
             static std::latch started(1);
             // Allocated and never deleted, because the exit would destroy an ordinary static
             // while the item may still be inside Pass().
             static Gate& held = *new Gate(false);
             SwissEphemerisThreadPool::Run([] {
                 started.count_down();
                 held.Pass();
             });
             SwissEphemerisThreadPool::Run([] {});  // waits behind it on the one worker
             started.wait();
             // Registered after the pool was made, so the exit opens the gate
             // just before it stops the pool, which meets the item still running.
             std::atexit([] { held.Open(); });
         }},
    };
    // The child never waits on the start's future, so the case with the empty action reaches the
    // exit while its worker may still be preparing. An abort during static destruction would not
    // give exit code 0.
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                const auto ready = SwissEphemerisThreadPool::Initialize(1);
                c.usePool();
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << c.name;
    }
}

TEST(EphemerisThreadState, AFreshThreadRefusesToCalculate) {
    std::string message;
    int threadId = 0;
    // The exception is caught inside the thread, since one that escaped would end the process. The
    // join makes it sound to read both variables afterwards, and the id is taken here because the
    // message names this thread.
    std::thread([&] {
        threadId = Ulzo::Core::CurrentThreadId();
        Ephemeris calculator(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
        try {
            calculator.GetBodyPos(0, 2451545.0, Location("Here", "Etc/UTC", 0, 0, 0));
        } catch (const EphemerisNotInitializedException& e) {
            message = e.what();
        }
    }).join();
    EXPECT_EQ(message,
              "Swiss Ephemeris has no data path on this thread (managed thread " + std::to_string(threadId) +
                  "), so a calculation here would silently return positions from the built-in Moshier ephemeris "
                  "instead of the data files. Initialise the thread first: run the work inside "
                  "SwissEphemerisThreadPool.RunAsync, or call Ephemeris.Initialize on this thread. A test that "
                  "awaits and then samples the ephemeris itself resumes on a continuation thread that has neither.");
}
