#pragma once

#include <QObject>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "library/ObservableCollection.h"

namespace Vantel::PresentationServices::Collections {

// An observable collection of shared items (QObjects) that also announces a
// reset whenever one of its items raises one of the change signals it was
// given, so a listener to the collection alone learns about every edit of a
// row. Change it through this type: the mutators of the base are hidden, not
// overridden, and a change made through a base reference would leave an item
// unheard.
template <class T>
class ObservantCollection : public Library::Collections::ObservableCollection<std::shared_ptr<T>> {
    using Base = Library::Collections::ObservableCollection<std::shared_ptr<T>>;

public:
    using Item = std::shared_ptr<T>;
    using ChangeSignal = void (T::*)();

    explicit ObservantCollection(std::initializer_list<ChangeSignal> itemChanges) : itemChanges_(itemChanges) {}

    void Add(Item item) { Insert(this->Count(), std::move(item)); }

    void Insert(std::size_t index, Item item) {
        if (index > this->Count()) throw ArgumentException("index is out of range");
        const auto at = scopes_.insert(scopes_.begin() + static_cast<std::ptrdiff_t>(index), Listen(item));
        try {
            Base::Insert(index, std::move(item));
        } catch (...) {
            scopes_.erase(at);
            throw;
        }
    }

    void SetAt(std::size_t index, Item item) {
        if (index >= this->Count()) throw ArgumentException("index is out of range");
        auto previous = std::exchange(scopes_[index], Listen(item));
        try {
            Base::SetAt(index, std::move(item));
        } catch (...) {
            scopes_[index] = std::move(previous);
            throw;
        }
    }

    void RemoveAt(std::size_t index) {
        if (index >= this->Count()) throw ArgumentException("index is out of range");
        const auto at = scopes_.begin() + static_cast<std::ptrdiff_t>(index);
        auto previous = std::move(*at);
        scopes_.erase(at);
        try {
            Base::RemoveAt(index);
        } catch (...) {
            scopes_.insert(scopes_.begin() + static_cast<std::ptrdiff_t>(index), std::move(previous));
            throw;
        }
    }

    void Clear() {
        Base::Clear();
        scopes_.clear();
    }

    // The number of items heard; for checking that none is heard after it left.
    std::size_t ListenedItemCount() const { return scopes_.size(); }

private:
    // Each place in the list keeps its own connections on a scope object of
    // its own, so an item held twice is still heard after one removal, and
    // dropping the scope ends exactly that place's connections.
    std::unique_ptr<QObject> Listen(const Item& item) {
        auto scope = std::make_unique<QObject>();
        if (!item) return scope;
        for (const ChangeSignal change : itemChanges_) {
            QObject::connect(item.get(), change, scope.get(), [this] {
                const Library::Collections::CollectionChange reset{Library::Collections::CollectionChangeAction::Reset,
                                                                   0, 0};
                this->RaiseCollectionChanging(reset);
                this->RaiseCollectionChanged(reset);
            });
        }
        return scope;
    }

    std::vector<ChangeSignal> itemChanges_;
    // One per item, in the items' order.
    std::vector<std::unique_ptr<QObject>> scopes_;
};

}  // namespace Vantel::PresentationServices::Collections
