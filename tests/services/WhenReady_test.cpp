/*
 * Checks where WhenReady sends each outcome of a future: a value to the continuation, an exception
 * to the failure handler or, failing that, to the error log, and a cancellation to neither.
 * Delivery goes through the awaiting object's event queue, so the tests flush posted events before
 * they look at the results.
 */
#include "services/WhenReady.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <memory>
#include <stdexcept>
#include <string>

#include "LogCapture.h"

using Ulzo::Core::LogLevel;
using Ulzo::Services::WhenReady;

namespace {

// Rethrowing is how the text is reached, since an exception_ptr cannot be read directly. The
// pointer must not be null, and an exception not derived from std::exception would escape.
std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// finish comes before the return because a QPromise destroyed unfinished cancels its future.
QFuture<int> Failed(const char* message) {
    QPromise<int> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(std::runtime_error(message)));
    promise.finish();
    return promise.future();
}

// The temporary future shares its state with the one returned, so cancelling it cancels both. No
// exception is stored, which sets this outcome apart from Failed.
QFuture<int> Cancelled() {
    QPromise<int> promise;
    promise.start();
    promise.future().cancel();
    promise.finish();
    return promise.future();
}

}  // namespace

// A failed future used to pass for a cancelled one, and an exception thrown
// in the continuation went into a future nobody read.
TEST(WhenReady, AFailureGoesToItsHandlerACancellationGoesNowhere) {
    struct Case {
        const char* name;
        QFuture<int> future;
        bool thenThrows;
        bool thenRuns;
        std::string failure;
    };
    // In the third row the continuation runs and its own exception then reaches the same handler a
    // failed future would.
    const Case cases[] = {
        {"answered", QtFuture::makeReadyFuture(7), false, true, ""},
        {"failed", Failed("no window to ask over"), false, false, "no window to ask over"},
        {"continuation throws", QtFuture::makeReadyFuture(7), true, true, "workspace gone"},
        {"cancelled", Cancelled(), false, false, ""},
    };
    for (const auto& item : cases) {
        const auto log = LogCapture::Install();
        QObject awaiting;
        bool ran = false;
        std::string failure;
        // The continuation keeps a copy, which raises the use count. Back at 1, the copy is gone,
        // also in the passes where the continuation never ran.
        auto held = std::make_shared<int>();
        WhenReady(
            item.future, &awaiting,
            [&, throws = item.thenThrows, held](int answer) {
                ran = true;
                EXPECT_EQ(answer, 7);
                if (throws) throw std::runtime_error("workspace gone");
            },
            [&](std::exception_ptr error) { failure = MessageOf(error); });
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(ran, item.thenRuns) << item.name;
        EXPECT_EQ(failure, item.failure) << item.name;
        EXPECT_TRUE(log->Messages(LogLevel::Error).empty()) << item.name;
        EXPECT_EQ(held.use_count(), 1) << item.name << ": the continuation lets go of what it holds";
        LogCapture::Uninstall();
    }
}

TEST(WhenReady, AFailureWithoutAHandlerOrAwaitingObjectIsLogged) {
    const auto log = LogCapture::Install();
    QObject awaiting;
    WhenReady(QtFuture::makeReadyFuture(7), &awaiting, [](int) { throw std::runtime_error("workspace gone"); });
    QPromise<int> late;
    late.start();
    {
        // This object dies while the future is still open, so the later failure has nobody to go
        // to and must end up in the log.
        QObject gone;
        WhenReady(late.future(), &gone, [](int) {}, [](std::exception_ptr) { FAIL() << "its object is gone"; });
    }
    late.setException(std::make_exception_ptr(std::runtime_error("no window")));
    late.finish();
    WhenReady(Failed("no window"), &awaiting, [](int) {},
              [](std::exception_ptr) { throw std::runtime_error("the reporter failed too"); });
    QCoreApplication::sendPostedEvents();
    // A handler that throws costs two entries: its own failure, then the one it was meant to
    // report.
    EXPECT_EQ(log->Messages(LogLevel::Error),
              (std::vector<std::string>{"An awaited step failed", "An awaited step failed", "Reporting a failure failed",
                                        "An awaited step failed"}));
    LogCapture::Uninstall();
}
