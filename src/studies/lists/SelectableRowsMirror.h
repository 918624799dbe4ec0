#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "library/PerformantCollection.h"
#include "studies/lists/SelectableRowsModel.h"
#include "studies/lists/SelectableRowsSource.h"

namespace Vantel::Controls::SwissEph {

// A copy of the bound rows that changes only when their membership or order
// does, so the many resets about unchanged rows never rebuild the list, its
// focus or its highlight.
class SelectableRowsMirror final {
public:
    SelectableRowsMirror() = default;
    ~SelectableRowsMirror();
    SelectableRowsMirror(const SelectableRowsMirror&) = delete;
    SelectableRowsMirror& operator=(const SelectableRowsMirror&) = delete;

    void Bind(std::shared_ptr<SelectableRowsSource> source);
    SelectableRowsModel::Rows& Rows() { return rows_; }

private:
    void Follow(const Library::Collections::CollectionChange& change);
    void Rebuild();
    void Unsubscribe();

    std::vector<SelectableRowsSource::RowPtr> snapshot_;
    std::shared_ptr<SelectableRowsSource> source_;
    std::optional<Library::SubscriptionId> subscription_;
    Library::Collections::PerformantCollection<SelectableRowsSource::RowPtr> rows_;
};

}  // namespace Vantel::Controls::SwissEph
