#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "library/PerformantCollection.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

// The rows of an editor: an observable list that also takes and drops many
// rows at once, each range with one reset.
template <class T>
class EditorRowCollection : public Library::Collections::PerformantCollection<T> {
public:
    // Removes every listed row that is present; one reset even when none is.
    void RemoveRange(const std::vector<T>& rows) {
        this->CheckReentrancy();
        auto& storage = this->Items();
        std::erase_if(storage, [&rows](const T& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); });
        this->RaiseCountAndIndexer();
        this->RaiseCollectionChanged({Library::Collections::CollectionChangeAction::Reset, 0, 0});
    }

    // The position of a row, or -1.
    int IndexOf(const T& row) const {
        const auto found = std::find(this->begin(), this->end(), row);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
};

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
