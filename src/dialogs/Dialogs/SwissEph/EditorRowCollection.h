#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "library/PerformantCollection.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

// The rows of an editor: an observable list that also takes and drops many
// rows at once.
template <class T>
class EditorRowCollection : public Library::Collections::PerformantCollection<T> {
public:
    // Removes every listed row that is present, each run of neighbouring rows
    // as one removal, the last run first so that the positions announced are
    // those the rows had.
    void RemoveRange(const std::vector<T>& rows) {
        this->CheckReentrancy();
        const auto listed = [&rows](const T& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
        std::size_t end = this->Count();
        while (end > 0) {
            if (!listed((*this)[end - 1])) {
                --end;
                continue;
            }
            std::size_t first = end - 1;
            while (first > 0 && listed((*this)[first - 1])) --first;
            RemoveRun(first, end - first);
            // A sole listener may have changed the rows in between.
            end = std::min(first, this->Count());
        }
    }

    // The position of a row, or -1.
    int IndexOf(const T& row) const {
        const auto found = std::find(this->begin(), this->end(), row);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

private:
    void RemoveRun(std::size_t first, std::size_t count) {
        Library::Collections::CollectionChange change{Library::Collections::CollectionChangeAction::Remove, 0, first};
        change.OldItemCount = count;
        this->RaiseCollectionChanging(change);
        auto& storage = this->Items();
        const auto from = storage.begin() + static_cast<std::ptrdiff_t>(first);
        storage.erase(from, from + static_cast<std::ptrdiff_t>(count));
        this->RaiseCountAndIndexer();
        this->RaiseCollectionChanged(change);
    }
};

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
