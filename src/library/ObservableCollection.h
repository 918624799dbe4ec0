#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "library/EventSource.h"
#include "library/INotifyPropertyChanged.h"

namespace Vantel::Library::Collections {

enum class CollectionChangeAction { Add, Remove, Replace, Move, Reset };

// What changed: for Add the new item's index, for Remove the old index, for
// Replace both (the same), for Move both (new and old), for Reset neither
// (the list must be read again).
struct CollectionChange {
    CollectionChangeAction Action = CollectionChangeAction::Reset;
    std::size_t NewStartingIndex = 0;
    std::size_t OldStartingIndex = 0;
    // How many items an Add put in place from NewStartingIndex on: a batch
    // appended at once is one Add, so a view inserts rows rather than
    // rebuilding what it already shows.
    std::size_t NewItemCount = 1;
    // How many neighbouring items a Remove took out from OldStartingIndex on.
    std::size_t OldItemCount = 1;
};

// A list that a view shows, announcing every change: first the change about to
// be made (a grid model tells its views before the rows move under them), then
// "Count" and "Item[]" as property changes, then the change itself. Not thread-safe: the list belongs
// to the thread of the view that shows it. A handler may change the list while
// it is the only collection handler; with several, a change from inside one
// would leave the others reading a list that no longer matches what they were
// told, so it fails; a change from inside an about-to-change handler always
// fails. Debug builds hold the list to its thread: once something
// subscribes, a change from any thread but the first subscriber's stops the
// program where it is made.
template <class T>
class ObservableCollection : public Interfaces::INotifyPropertyChanged {
public:
    using CollectionChangedHandler = std::function<void(const CollectionChange&)>;

    ObservableCollection() = default;
    ObservableCollection(const ObservableCollection&) = delete;
    ObservableCollection& operator=(const ObservableCollection&) = delete;

    SubscriptionId SubscribePropertyChanged(PropertyChangedHandler handler) override {
        NoteBoundThread();
        return propertyChanged_.Subscribe(std::move(handler));
    }
    void UnsubscribePropertyChanged(SubscriptionId id) override { propertyChanged_.Unsubscribe(id); }
    SubscriptionId SubscribeCollectionChanged(CollectionChangedHandler handler) {
        NoteBoundThread();
        return collectionChanged_.Subscribe(std::move(handler));
    }
    void UnsubscribeCollectionChanged(SubscriptionId id) { collectionChanged_.Unsubscribe(id); }
    // Called with the same change as the changed handlers, while the list
    // still holds what it held before.
    SubscriptionId SubscribeCollectionChanging(CollectionChangedHandler handler) {
        NoteBoundThread();
        return collectionChanging_.Subscribe(std::move(handler));
    }
    void UnsubscribeCollectionChanging(SubscriptionId id) { collectionChanging_.Unsubscribe(id); }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_.at(index); }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

    void Add(T item) { Insert(items_.size(), std::move(item)); }

    void Insert(std::size_t index, T item) {
        CheckReentrancy();
        if (index > items_.size()) throw ArgumentException("index is out of range");
        const CollectionChange change{CollectionChangeAction::Add, index, 0};
        RaiseCollectionChanging(change);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        RaiseCountAndIndexer();
        RaiseCollectionChanged(change);
    }

    // Puts an item in the place of another; the count stays.
    void SetAt(std::size_t index, T item) {
        CheckReentrancy();
        if (index >= items_.size()) throw ArgumentException("index is out of range");
        const CollectionChange change{CollectionChangeAction::Replace, index, index};
        RaiseCollectionChanging(change);
        items_[index] = std::move(item);
        propertyChanged_.Raise("Item[]");
        RaiseCollectionChanged(change);
    }

    void RemoveAt(std::size_t index) {
        CheckReentrancy();
        if (index >= items_.size()) throw ArgumentException("index is out of range");
        const CollectionChange change{CollectionChangeAction::Remove, 0, index};
        RaiseCollectionChanging(change);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        RaiseCountAndIndexer();
        RaiseCollectionChanged(change);
    }

    // Moves one item to another place; the count stays. A reorder of a list
    // that the user arranges by dragging arrives as this one change.
    void Move(std::size_t oldIndex, std::size_t newIndex) {
        CheckReentrancy();
        if (oldIndex >= items_.size() || newIndex >= items_.size())
            throw ArgumentException("index is out of range");
        if (oldIndex == newIndex) return;
        const CollectionChange change{CollectionChangeAction::Move, newIndex, oldIndex};
        RaiseCollectionChanging(change);
        T item = std::move(items_[oldIndex]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), std::move(item));
        propertyChanged_.Raise("Item[]");
        RaiseCollectionChanged(change);
    }
    // Gives back the list's storage as well: a list that held a large run's
    // records may stay empty for a long time.
    void Clear() {
        CheckReentrancy();
        RaiseCollectionChanging({CollectionChangeAction::Reset, 0, 0});
        std::vector<T>().swap(items_);
        RaiseCountAndIndexer();
        RaiseCollectionChanged({CollectionChangeAction::Reset, 0, 0});
    }

protected:
    void CheckReentrancy() const {
        assert((boundThread_ == std::thread::id() || boundThread_ == std::this_thread::get_id()) &&
               "A collection a view is bound to changes on the view's thread only");
        if (announcing_ > 0 || (notifying_ > 0 && collectionChanged_.HandlerCount() > 1))
            throw InvalidOperationException("The collection cannot be changed while it reports a change.");
    }

    std::vector<T>& Items() { return items_; }

    void RaiseCountAndIndexer() const {
        propertyChanged_.Raise("Count");
        propertyChanged_.Raise("Item[]");
    }

    // Every change is announced by this, before the items change, and then by
    // RaiseCollectionChanged with the same description.
    void RaiseCollectionChanging(const CollectionChange& change) {
        Depth depth{announcing_};
        collectionChanging_.Raise(change);
    }

    void RaiseCollectionChanged(const CollectionChange& change) {
        Depth depth{notifying_};
        collectionChanged_.Raise(change);
    }

private:
    struct Depth {
        int& depth;
        explicit Depth(int& counter) : depth(counter) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };

    void NoteBoundThread() {
        if (boundThread_ == std::thread::id()) boundThread_ = std::this_thread::get_id();
    }

    std::vector<T> items_;
    EventSource<std::string_view> propertyChanged_;
    EventSource<const CollectionChange&> collectionChanging_;
    EventSource<const CollectionChange&> collectionChanged_;
    int announcing_ = 0;
    int notifying_ = 0;
    std::thread::id boundThread_;
};

}  // namespace Vantel::Library::Collections
