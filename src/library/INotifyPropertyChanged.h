#pragma once

#include <functional>
#include <string_view>

#include "library/EventSource.h"

namespace Vantel::Library::Interfaces {

// An object whose properties a view shows; it names each property that changed.
class INotifyPropertyChanged {
public:
    using PropertyChangedHandler = std::function<void(std::string_view propertyName)>;

    virtual ~INotifyPropertyChanged() = default;
    virtual SubscriptionId SubscribePropertyChanged(PropertyChangedHandler handler) = 0;
    virtual void UnsubscribePropertyChanged(SubscriptionId id) = 0;
};

}  // namespace Vantel::Library::Interfaces
