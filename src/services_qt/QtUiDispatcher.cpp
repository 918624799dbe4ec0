#include "services_qt/QtUiDispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

namespace Ulzo::ServicesQt {

QtUiDispatcher::QtUiDispatcher(QObject* context) : context_(context ? context : QCoreApplication::instance()) {}

void QtUiDispatcher::Post(Action action) {
    QObject* context = context_.data();
    if (!context) return;
    QMetaObject::invokeMethod(context, std::move(action), ::Qt::QueuedConnection);
}

void QtUiDispatcher::PostDelayed(std::chrono::milliseconds delay, Action action) {
    QObject* context = context_.data();
    if (!context) return;
    // A timer belongs to the thread that starts it, so it is started on the
    // context's thread, where the action is to run.
    QMetaObject::invokeMethod(
        context,
        [context, delay, action = std::move(action)]() mutable { QTimer::singleShot(delay, context, std::move(action)); },
        ::Qt::QueuedConnection);
}

}  // namespace Ulzo::ServicesQt
