#include "Vantel/Controls/Input/Primitives/RoutedEvents.h"

#include <QObject>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace Vantel::Controls::Primitives {

// One per target widget, a child of it, installed as its event filter.
class EventRoute final : public QObject {
public:
    static EventRoute& For(QWidget& target) {
        static const char* const name = "Vantel.EventRoute";
        auto* existing = target.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (auto* route = dynamic_cast<EventRoute*>(existing)) return *route;
        auto* route = new EventRoute(target);
        route->setObjectName(QLatin1String(name));
        return *route;
    }

    std::uint64_t Add(QEvent::Type type, RoutingStrategy strategy, RoutedHandler handler, bool handledEventsToo) {
        const auto id = ++lastId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, type, strategy, std::move(handler), handledEventsToo}));
        return id;
    }

    void Remove(std::uint64_t id) {
        const auto found = std::find_if(entries_.begin(), entries_.end(), [id](const auto& entry) { return entry->Id == id; });
        if (found == entries_.end()) return;
        (*found)->Removed = true;
        entries_.erase(found);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) return false;
        // A handler may add or remove handlers; this event goes to the ones
        // present when it arrived, unless they are removed meanwhile.
        std::vector<std::shared_ptr<Entry>> tunnel;
        std::vector<std::shared_ptr<Entry>> bubble;
        for (const auto& entry : entries_) {
            if (entry->Type != event->type()) continue;
            (entry->Strategy == RoutingStrategy::Tunnel ? tunnel : bubble).push_back(entry);
        }
        if (tunnel.empty() && bubble.empty()) return false;

        const bool acceptance = IsInputEvent(*event);
        bool handled = false;
        Run(tunnel, *event, handled);
        if (bubble.empty()) {
            if (!handled) return false;
            event->accept();
            return true;
        }
        if (!handled) {
            QPointer<QObject> target = watched;
            if (acceptance) event->accept();
            watched->event(event);  // virtual: the target's own handling
            if (!target) return true;
            handled = acceptance && event->isAccepted();
        }
        Run(bubble, *event, handled);
        if (acceptance) event->setAccepted(handled);
        return true;
    }

private:
    struct Entry {
        std::uint64_t Id;
        QEvent::Type Type;
        RoutingStrategy Strategy;
        RoutedHandler Handler;
        bool HandledEventsToo;
        bool Removed = false;
    };

    explicit EventRoute(QWidget& target) : QObject(&target) { target.installEventFilter(this); }

    static bool IsInputEvent(const QEvent& event) {
        switch (event.type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel: return true;
            default: return false;
        }
    }

    static void Run(const std::vector<std::shared_ptr<Entry>>& entries, QEvent& event, bool& handled) {
        for (const auto& entry : entries) {
            if (entry->Removed || (handled && !entry->HandledEventsToo)) continue;
            entry->Handler(event, handled);
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
};

RoutedHandlerToken::RoutedHandlerToken(EventRoute* route, std::uint64_t id) : route_(route), id_(id) {}

RoutedHandlerToken::RoutedHandlerToken(RoutedHandlerToken&& other) noexcept : route_(other.route_), id_(other.id_) {
    other.route_.clear();
    other.id_ = 0;
}

RoutedHandlerToken& RoutedHandlerToken::operator=(RoutedHandlerToken&& other) noexcept {
    if (this == &other) return *this;
    Detach();
    route_ = other.route_;
    id_ = other.id_;
    other.route_.clear();
    other.id_ = 0;
    return *this;
}

RoutedHandlerToken::~RoutedHandlerToken() { Detach(); }

void RoutedHandlerToken::Detach() {
    if (route_) route_->Remove(id_);
    route_.clear();
    id_ = 0;
}

RoutedHandlerToken RoutedEvents::AddHandler(QWidget& target, QEvent::Type type, RoutingStrategy strategy,
                                            RoutedHandler handler, bool handledEventsToo) {
    auto& route = EventRoute::For(target);
    return RoutedHandlerToken(&route, route.Add(type, strategy, std::move(handler), handledEventsToo));
}

}  // namespace Vantel::Controls::Primitives
