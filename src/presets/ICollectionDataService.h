#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "presets/ReferenceListModel.h"

namespace Ulzo::Presets {

// A list of reference items kept in one JSON file, offered as a list model
// that only the service changes.
template <class T>
class ICollectionDataService {
public:
    using ItemList = std::vector<std::shared_ptr<T>>;

    virtual ~ICollectionDataService() = default;
    virtual ReferenceListModel<T>& Items() = 0;
    // Reads the file into Items once; later calls return at once. On the
    // thread that owns Items.
    virtual void Load() = 0;
    // Load in two halves, for a caller that reads on a worker: the read
    // (any thread) parses the file and touches nothing that is shown; the
    // step it returns fills Items, later, on the thread that owns Items. A
    // service that reads no file may keep this default.
    virtual std::function<void()> ReadForLoad() {
        return [this] { Load(); };
    }
    // Writes the items, merged with what changed on disk, and returns the
    // list written, which Items then holds. On the thread that owns Items.
    virtual ItemList Save(const ItemList& items) = 0;

    // Save in two halves, for a caller that writes on a worker: the
    // write (any thread, one at a time) leaves Items alone and returns the
    // list written; the publication, later on the thread that owns Items,
    // makes Items that list. A service whose Save changes nothing that
    // others observe may keep these defaults.
    virtual ItemList Write(const ItemList& items) { return Save(items); }
    virtual void PublishWritten(const ItemList&) {}
};

}  // namespace Ulzo::Presets
