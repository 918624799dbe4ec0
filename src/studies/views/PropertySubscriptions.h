#pragma once

#include <utility>
#include <vector>

#include "library/INotifyPropertyChanged.h"

namespace Vantel::Controls::SwissEph {

// The change subscriptions a view holds on its view model and the objects it
// returns, dropped together when the view changes its data context.
class PropertySubscriptions {
public:
    PropertySubscriptions() = default;
    PropertySubscriptions(const PropertySubscriptions&) = delete;
    PropertySubscriptions& operator=(const PropertySubscriptions&) = delete;
    ~PropertySubscriptions() { Clear(); }

    void Add(Library::Interfaces::INotifyPropertyChanged& source,
             Library::Interfaces::INotifyPropertyChanged::PropertyChangedHandler handler) {
        entries_.emplace_back(&source, source.SubscribePropertyChanged(std::move(handler)));
    }
    void Clear() {
        for (auto& [source, id] : entries_) source->UnsubscribePropertyChanged(id);
        entries_.clear();
    }

private:
    std::vector<std::pair<Library::Interfaces::INotifyPropertyChanged*, Library::SubscriptionId>> entries_;
};

}  // namespace Vantel::Controls::SwissEph
