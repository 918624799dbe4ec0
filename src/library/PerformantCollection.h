#pragma once

#include <iterator>
#include <ranges>
#include <vector>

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
        // The announcement before the change must say how many items come,
        // so a range that cannot tell without being walked is taken in first.
        if constexpr (!std::ranges::sized_range<Range> || !std::ranges::forward_range<Range>) {
            std::vector<T> taken;
            for (auto&& item : items) taken.push_back(item);
            AddRange(taken);
        } else {
            auto& storage = this->Items();
            const std::size_t start = storage.size();
            const auto added = static_cast<std::size_t>(std::ranges::size(items));
            const CollectionChange change = added == 0 ? CollectionChange{CollectionChangeAction::Reset, 0, 0}
                                                       : CollectionChange{CollectionChangeAction::Add, start, 0, added};
            this->RaiseCollectionChanging(change);
            if constexpr (std::ranges::common_range<Range>) {
                storage.insert(storage.end(), std::ranges::begin(items), std::ranges::end(items));
            } else {
                for (auto&& item : items) storage.push_back(item);
            }
            this->RaiseCountAndIndexer();
            this->RaiseCollectionChanged(change);
        }
    }
};

}  // namespace Vantel::Library::Collections
