#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ulzo::Presets {

// Where the presets of kind T are kept, as plain data (T::Data), since the
// store is read and written on workers. Entries of a list read may be null
// (a null in the file). Any one thread at a time may read and write;
// ContentOf may run beside them.
template <class T>
class IPresetStorage {
public:
    using Data = typename T::Data;
    using DataList = std::vector<std::shared_ptr<Data>>;

    virtual ~IPresetStorage() = default;
    // Writes the presets, in this order, as the whole new content; throws on failure.
    virtual void Save(const DataList& presets) = 0;
    // The stored presets; empty when there is no usable store.
    virtual DataList Load() = 0;
    // What the store holds right now; none when it is absent or unusable.
    virtual std::optional<DataList> ReadCurrent() = 0;
    // Equal (ordinal) for two presets exactly when they hold the same name
    // and settings, whatever their default flags.
    virtual std::string ContentOf(const std::shared_ptr<Data>& preset) = 0;
};

}  // namespace Ulzo::Presets
