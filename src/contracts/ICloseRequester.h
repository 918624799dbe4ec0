#pragma once

#include <functional>

#include "library/EventSource.h"

namespace Vantel::DialogServices {

// A view model that asks its window to close without knowing the window; the
// window follows it through CloseOnRequest.
class ICloseRequester {
public:
    using CloseRequestedHandler = std::function<void()>;

    virtual ~ICloseRequester() = default;
    virtual Library::SubscriptionId SubscribeCloseRequested(CloseRequestedHandler handler) = 0;
    virtual void UnsubscribeCloseRequested(Library::SubscriptionId id) = 0;
};

}  // namespace Vantel::DialogServices
