#pragma once

#include <functional>
#include <string_view>

#include "library/EventSource.h"

namespace Vantel::Library::Interfaces {

// An object that names each property just before it changes, so an observer
// can still read the old value.
class INotifyPropertyChanging {
public:
    using PropertyChangingHandler = std::function<void(std::string_view propertyName)>;

    virtual ~INotifyPropertyChanging() = default;
    virtual SubscriptionId SubscribePropertyChanging(PropertyChangingHandler handler) = 0;
    virtual void UnsubscribePropertyChanging(SubscriptionId id) = 0;
};

}  // namespace Vantel::Library::Interfaces
