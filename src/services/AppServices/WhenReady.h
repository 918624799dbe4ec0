#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <type_traits>
#include <utility>

namespace Vantel::AppServices::Core {

// Continues a future on the UI thread: `then` runs with its result (nothing
// for a void future) once it finishes, unless `context` has gone by then or
// the future was cancelled (a dialog whose owner went before it was
// answered). A future that has already finished continues at once.
//
// Used instead of QFuture::then(context, ...): with the Qt this builds on,
// that form asserts, rather than skips, when the awaiting object dies first.
template <typename T, typename Then>
void WhenReady(QFuture<T> future, const QObject* context, Then then) {
    auto continuation = [awaiting = QPointer<const QObject>(context), then = std::move(then)](QFuture<T> done) mutable {
        if (!awaiting || done.isCanceled()) return;
        if constexpr (std::is_void_v<T>)
            then();
        else
            then(done.result());
    };
    // The application object lives on the UI thread as long as anything
    // that awaits; without one (plain unit tests) the continuation runs
    // where the future finishes.
    if (QObject* ui = QCoreApplication::instance())
        future.then(ui, std::move(continuation));
    else
        future.then(QtFuture::Launch::Sync, std::move(continuation));
}

}  // namespace Vantel::AppServices::Core
