#pragma once

#include <string_view>
#include <utility>

#include "library/EventSource.h"
#include "library/INotifyPropertyChanged.h"
#include "library/INotifyPropertyChanging.h"

namespace Vantel::Library {

// The base of models and view models that views bind to. A property announces
// itself only when its value really changes, so a view never redraws, and a
// binding never writes back, for an assignment of the current value.
class ObservableObject : public Interfaces::INotifyPropertyChanged, public Interfaces::INotifyPropertyChanging {
public:
    ObservableObject() = default;
    ObservableObject(const ObservableObject&) = delete;
    ObservableObject& operator=(const ObservableObject&) = delete;

    SubscriptionId SubscribePropertyChanged(PropertyChangedHandler handler) override {
        return propertyChanged_.Subscribe(std::move(handler));
    }
    void UnsubscribePropertyChanged(SubscriptionId id) override { propertyChanged_.Unsubscribe(id); }
    SubscriptionId SubscribePropertyChanging(PropertyChangingHandler handler) override {
        return propertyChanging_.Subscribe(std::move(handler));
    }
    void UnsubscribePropertyChanging(SubscriptionId id) override { propertyChanging_.Unsubscribe(id); }

protected:
    // Assigns and announces "changing" then "changed" when the value differs
    // (by ==); returns whether it did.
    template <class V, class U>
    bool SetProperty(V& field, U&& value, std::string_view propertyName) {
        if (field == value) return false;
        propertyChanging_.Raise(propertyName);
        field = std::forward<U>(value);
        propertyChanged_.Raise(propertyName);
        return true;
    }

    void OnPropertyChanged(std::string_view propertyName) const { propertyChanged_.Raise(propertyName); }

private:
    EventSource<std::string_view> propertyChanging_;
    EventSource<std::string_view> propertyChanged_;
};

}  // namespace Vantel::Library
