#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Vantel::Library {

using SubscriptionId = std::uint64_t;

// A list of handlers that an object raises to announce a change. Handlers may
// subscribe and unsubscribe from any thread, also from inside a handler: each
// raise calls the handlers that were subscribed when it began.
template <class... Args>
class EventSource {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        std::lock_guard lock(gate_);
        const SubscriptionId id = ++lastId_;
        handlers_.emplace(id, std::move(handler));
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        std::lock_guard lock(gate_);
        handlers_.erase(id);
    }

    std::size_t HandlerCount() const {
        std::lock_guard lock(gate_);
        return handlers_.size();
    }

    void Raise(Args... args) const {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(gate_);
            handlers.reserve(handlers_.size());
            for (const auto& entry : handlers_) handlers.push_back(entry.second);
        }
        for (const auto& handler : handlers) handler(args...);
    }

private:
    mutable std::mutex gate_;
    std::map<SubscriptionId, Handler> handlers_;
    SubscriptionId lastId_ = 0;
};

}  // namespace Vantel::Library
