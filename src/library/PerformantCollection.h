#pragma once

#include <iterator>
#include <ranges>

#include "library/ObservableCollection.h"

namespace Vantel::Library::Collections {

// An observable list that takes many items at once with one announcement, so
// that a grid bound to thousands of records inserts them as one block of rows
// instead of one row per record.
template <class T>
class PerformantCollection : public ObservableCollection<T> {
public:
    // Appends every item and announces "Count", "Item[]" and one Add of them
    // all; an empty range announces a Reset, as listeners always heard one.
    template <std::ranges::input_range Range>
    void AddRange(Range&& items) {
        this->CheckReentrancy();
        auto& storage = this->Items();
        const std::size_t start = storage.size();
        if constexpr (std::ranges::common_range<Range>) {
            storage.insert(storage.end(), std::ranges::begin(items), std::ranges::end(items));
        } else {
            for (auto&& item : items) storage.push_back(item);
        }
        this->RaiseCountAndIndexer();
        const std::size_t added = storage.size() - start;
        if (added == 0)
            this->RaiseCollectionChanged({CollectionChangeAction::Reset, 0, 0});
        else
            this->RaiseCollectionChanged({CollectionChangeAction::Add, start, 0, added});
    }
};

}  // namespace Vantel::Library::Collections
