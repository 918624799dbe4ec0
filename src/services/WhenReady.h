#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Ulzo::Services {

// Takes the error of an awaited step: a future that failed, or a
// continuation that threw.
using FailureHandler = std::function<void(std::exception_ptr)>;

namespace Detail {

// Hands the error to `onFailure`, or logs it when there is none or it fails
// itself: an error never goes unseen.
void DeliverFailure(std::exception_ptr error, const FailureHandler& onFailure);

// The error a finished future holds, or null: a future that failed reads as
// cancelled too, and only its stored error tells the two apart.
template <typename T>
std::exception_ptr FailureOf(QFuture<T>& future) {
    try {
        future.waitForFinished();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace Detail

// Continues a future on the UI thread: `then` runs with its result (nothing
// for a void future) once it finishes, unless `context` has gone by then or
// the future was cancelled (a dialog whose owner went before it was
// answered). A future that has already finished continues at once.
//
// A future that failed, or a `then` that throws, goes to `onFailure` on the
// UI thread while `context` lives; without one, or once `context` has gone,
// the error is logged. Whatever `then` holds (a command's completion) is
// released once the continuation has run or been skipped.
//
// Used instead of QFuture::then(context, ...): with the Qt this builds on,
// that form asserts, rather than skips, when the awaiting object dies first.
template <typename T, typename Then>
void WhenReady(QFuture<T> future, const QObject* context, Then then, FailureHandler onFailure = {}) {
    auto continuation = [awaiting = QPointer<const QObject>(context), then = std::move(then),
                         onFailure = std::move(onFailure)](QFuture<T> done) mutable {
        std::exception_ptr error = Detail::FailureOf(done);
        if (!error) {
            if (!awaiting || done.isCanceled()) return;
            try {
                if constexpr (std::is_void_v<T>)
                    then();
                else
                    then(done.result());
                return;
            } catch (...) {
                error = std::current_exception();
            }
        }
        Detail::DeliverFailure(error, awaiting ? onFailure : FailureHandler());
    };
    // The application object lives on the UI thread as long as anything
    // that awaits; without one (plain unit tests) the continuation runs
    // where the future finishes.
    if (QObject* ui = QCoreApplication::instance())
        future.then(ui, std::move(continuation));
    else
        future.then(QtFuture::Launch::Sync, std::move(continuation));
}

}  // namespace Ulzo::Services
