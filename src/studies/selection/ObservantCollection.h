#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "library/ObservableCollection.h"
#include "library/ObservableObject.h"

namespace Vantel::PresentationServices::Collections {

// An observable collection of shared observable objects that also announces a
// reset whenever one of its items changes a property, so a listener to the
// collection alone learns about every edit of a row. Change it through this
// type: the mutators of the base are hidden, not overridden, and a change made
// through a base reference would leave an item unsubscribed.
template <class T>
class ObservantCollection : public Library::Collections::ObservableCollection<std::shared_ptr<T>> {
    using Base = Library::Collections::ObservableCollection<std::shared_ptr<T>>;

public:
    using Item = std::shared_ptr<T>;

    ObservantCollection() = default;
    ~ObservantCollection() override { UnsubscribeAll(); }

    void Add(Item item) { Insert(this->Count(), std::move(item)); }

    void Insert(std::size_t index, Item item) {
        if (index > this->Count()) throw ArgumentException("index is out of range");
        Subscribe(item);
        Base::Insert(index, std::move(item));
    }

    void SetAt(std::size_t index, Item item) {
        if (index >= this->Count()) throw ArgumentException("index is out of range");
        Unsubscribe((*this)[index]);
        Subscribe(item);
        Base::SetAt(index, std::move(item));
    }

    void RemoveAt(std::size_t index) {
        if (index >= this->Count()) throw ArgumentException("index is out of range");
        Unsubscribe((*this)[index]);
        Base::RemoveAt(index);
    }

    void Clear() {
        UnsubscribeAll();
        Base::Clear();
    }

    // The number of item subscriptions held; for checking that none leaks.
    std::size_t SubscriptionCount() const { return subscriptions_.size(); }

private:
    struct Subscription {
        const T* Item;
        Library::SubscriptionId Id;
    };

    void Subscribe(const Item& item) {
        if (!item) return;
        const auto id = item->SubscribePropertyChanged([this](std::string_view) {
            const Library::Collections::CollectionChange reset{Library::Collections::CollectionChangeAction::Reset, 0, 0};
            this->RaiseCollectionChanging(reset);
            this->RaiseCollectionChanged(reset);
        });
        subscriptions_.push_back({item.get(), id});
    }

    // One subscription per occurrence: an item held twice keeps its other one.
    void Unsubscribe(const Item& item) {
        if (!item) return;
        for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
            if (it->Item != item.get()) continue;
            item->UnsubscribePropertyChanged(it->Id);
            subscriptions_.erase(it);
            return;
        }
    }

    void UnsubscribeAll() {
        for (const auto& item : *this) Unsubscribe(item);
        subscriptions_.clear();
    }

    std::vector<Subscription> subscriptions_;
};

}  // namespace Vantel::PresentationServices::Collections
