#pragma once

#include <memory>
#include <vector>

#include "Vantel/Library/Collections/ObservableCollection.h"

namespace Vantel::AppServices::SwissEph::ReferenceData {

// A list of reference items kept in one JSON file, offered as an observable
// collection that only the service changes.
template <class T>
class ICollectionDataService {
public:
    using ItemList = std::vector<std::shared_ptr<T>>;

    virtual ~ICollectionDataService() = default;
    virtual Library::Collections::ObservableCollection<std::shared_ptr<T>>& Items() = 0;
    // Reads the file into Items once; later calls return at once.
    virtual void LoadAsync() = 0;
    // Writes the items, merged with what changed on disk, and returns the
    // list written, which Items then holds.
    virtual ItemList SaveAsync(const ItemList& items) = 0;
};

}  // namespace Vantel::AppServices::SwissEph::ReferenceData
