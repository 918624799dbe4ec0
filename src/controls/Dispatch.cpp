#include "controls/Dispatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace Ulzo::Controls {
namespace {

const QEvent::Type PostedActionEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Receives the one event that carries its action. A child of the context, so
// the posted event is discarded with it when the context goes first.
class PostedAction final : public QObject {
public:
    PostedAction(QObject& context, std::function<void()> action) : QObject(&context), action_(std::move(action)) {}

    bool event(QEvent* event) override {
        if (event->type() != PostedActionEvent) return QObject::event(event);
        auto action = std::move(action_);
        deleteLater();
        if (action) action();
        return true;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void Post(QObject& context, std::function<void()> action, DispatchPriority priority) {
    auto* receiver = new PostedAction(context, std::move(action));
    QCoreApplication::postEvent(receiver, new QEvent(PostedActionEvent),
                                priority == DispatchPriority::Background ? Qt::LowEventPriority
                                                                         : Qt::NormalEventPriority);
}

}  // namespace Ulzo::Controls
