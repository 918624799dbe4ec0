#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "library/ObservableCollection.h"

namespace Vantel::Controls::Views {

enum class ItemsChangeAction { Add, Remove, Replace, Move, Reset };

// One change of an items source with the items it concerns: the collection's
// own notification gives only positions, and a view that keys its state by
// item needs the items that left.
template <class Item>
struct ItemsChange {
    ItemsChangeAction Action = ItemsChangeAction::Reset;
    std::vector<Item> NewItems;
    std::vector<Item> OldItems;
};

// The items a control shows, as the control's own item type, whatever the
// element type of the collection behind them.
template <class Item>
class IItemsSource {
public:
    using ChangedHandler = std::function<void(const ItemsChange<Item>&)>;

    virtual ~IItemsSource() = default;
    virtual std::vector<Item> Snapshot() const = 0;
    // Whether Subscribe reports changes; a fixed sequence never changes.
    virtual bool RaisesChangeNotifications() const = 0;
    // One subscriber at a time; a new one replaces the last.
    virtual void Subscribe(ChangedHandler handler) = 0;
    virtual void Unsubscribe() = 0;
};

// A fixed sequence of items.
template <class Item>
class FixedItemsSource final : public IItemsSource<Item> {
public:
    explicit FixedItemsSource(std::vector<Item> items) : items_(std::move(items)) {}
    std::vector<Item> Snapshot() const override { return items_; }
    bool RaisesChangeNotifications() const override { return false; }
    void Subscribe(typename IItemsSource<Item>::ChangedHandler) override {}
    void Unsubscribe() override {}

private:
    std::vector<Item> items_;
};

// An observable collection of shared pointers to some type derived from the
// item's pointee. The collection must outlive the source, or the subscription.
template <class Item, class Element>
class ObservableItemsSource final : public IItemsSource<Item> {
public:
    using Collection = Library::Collections::ObservableCollection<Element>;
    using Handler = typename IItemsSource<Item>::ChangedHandler;

    explicit ObservableItemsSource(Collection& collection) : collection_(collection) {}
    ~ObservableItemsSource() override { Unsubscribe(); }
    ObservableItemsSource(const ObservableItemsSource&) = delete;
    ObservableItemsSource& operator=(const ObservableItemsSource&) = delete;

    std::vector<Item> Snapshot() const override {
        std::vector<Item> items;
        items.reserve(collection_.Count());
        for (const auto& element : collection_) items.push_back(ToItem(element));
        return items;
    }

    bool RaisesChangeNotifications() const override { return true; }

    void Subscribe(Handler handler) override {
        Unsubscribe();
        handler_ = std::move(handler);
        known_ = Snapshot();
        subscription_ = collection_.SubscribeCollectionChanged(
            [this](const Library::Collections::CollectionChange& change) { OnChanged(change); });
        subscribed_ = true;
    }

    void Unsubscribe() override {
        if (!subscribed_) return;
        collection_.UnsubscribeCollectionChanged(subscription_);
        subscribed_ = false;
        handler_ = nullptr;
        known_.clear();
    }

private:
    static Item ToItem(const Element& element) { return Item(element); }

    // The items that left are read from the copy kept since the last change.
    void OnChanged(const Library::Collections::CollectionChange& change) {
        using Library::Collections::CollectionChangeAction;
        ItemsChange<Item> itemsChange;
        const auto current = Snapshot();
        switch (change.Action) {
        case CollectionChangeAction::Add:
            itemsChange.Action = ItemsChangeAction::Add;
            for (std::size_t at = change.NewStartingIndex;
                 at < current.size() && at < change.NewStartingIndex + change.NewItemCount; ++at)
                itemsChange.NewItems.push_back(current[at]);
            break;
        case CollectionChangeAction::Remove:
            itemsChange.Action = ItemsChangeAction::Remove;
            for (std::size_t at = change.OldStartingIndex;
                 at < known_.size() && at < change.OldStartingIndex + change.OldItemCount; ++at)
                itemsChange.OldItems.push_back(known_[at]);
            break;
        case CollectionChangeAction::Replace:
            itemsChange.Action = ItemsChangeAction::Replace;
            if (change.OldStartingIndex < known_.size()) itemsChange.OldItems.push_back(known_[change.OldStartingIndex]);
            if (change.NewStartingIndex < current.size()) itemsChange.NewItems.push_back(current[change.NewStartingIndex]);
            break;
        case CollectionChangeAction::Move:
            itemsChange.Action = ItemsChangeAction::Move;
            break;
        case CollectionChangeAction::Reset:
            itemsChange.Action = ItemsChangeAction::Reset;
            break;
        }
        known_ = current;
        if (handler_) {
            auto handler = handler_;
            handler(itemsChange);
        }
    }

    Collection& collection_;
    Handler handler_;
    std::vector<Item> known_;
    Library::SubscriptionId subscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace Vantel::Controls::Views
