#pragma once

#include <QDialog>
#include <QFuture>
#include <QPromise>
#include <memory>
#include <type_traits>
#include <utility>

namespace Ulzo::ServicesQt {

// The answer of a dialog that runs no event loop of its own: the future
// finishes on the UI thread when the dialog's `finished` fires, with what
// `read` takes from the dialog then (nothing for a void future), and the
// dialog is deleted on the next turn of the event loop. A dialog destroyed
// before it finished (its owner went first) cancels the future, so
// continuations attached with `.then` do not run. Call it before showing
// the dialog (open() for a modal one, show() for a free-standing one).
template <typename T, typename Read>
QFuture<T> AnswerOf(QDialog* dialog, Read read) {
    // Shared with the connection: destroying the dialog drops the connection,
    // and with it the last holder, which cancels an unfinished promise.
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> answer = promise->future();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, promise, read = std::move(read)](int result) {
        // A dialog may be done more than once (closed again while hiding).
        if (promise->future().isFinished()) return;
        if constexpr (!std::is_void_v<T>) promise->addResult(read(result));
        promise->finish();
        dialog->deleteLater();
    });
    return answer;
}

inline QFuture<void> ClosingOf(QDialog* dialog) {
    return AnswerOf<void>(dialog, [](int) {});
}

}  // namespace Ulzo::ServicesQt
