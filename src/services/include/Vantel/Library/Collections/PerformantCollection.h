#pragma once

#include <iterator>
#include <ranges>

#include "Vantel/Library/Collections/ObservableCollection.h"

namespace Vantel::Library::Collections {

// An observable list that takes many items at once with one reset, so that a
// grid bound to thousands of records redraws once instead of once per record.
template <class T>
class PerformantCollection : public ObservableCollection<T> {
public:
    // Appends every item and announces "Count", "Item[]" and one Reset, even
    // when the range is empty.
    template <std::ranges::input_range Range>
    void AddRange(Range&& items) {
        this->CheckReentrancy();
        auto& storage = this->Items();
        if constexpr (std::ranges::common_range<Range>) {
            storage.insert(storage.end(), std::ranges::begin(items), std::ranges::end(items));
        } else {
            for (auto&& item : items) storage.push_back(item);
        }
        this->RaiseCountAndIndexer();
        this->RaiseCollectionChanged({CollectionChangeAction::Reset, 0, 0});
    }
};

}  // namespace Vantel::Library::Collections
