#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantel::AppServices::Core::Interfaces {

// Where the presets of one kind are kept. Entries of a list read may be null
// (a null in the file). Any one thread at a time may read and write; ContentOf
// and CopyOf may run beside them.
template <class T>
class IPresetStorage {
public:
    using PresetList = std::vector<std::shared_ptr<T>>;

    virtual ~IPresetStorage() = default;
    // Writes the presets, in this order, as the whole new content; throws on failure.
    virtual void SaveAsync(const PresetList& presets) = 0;
    // The stored presets; empty when there is no usable store.
    virtual PresetList LoadAsync() = 0;
    // What the store holds right now; none when it is absent or unusable.
    virtual std::optional<PresetList> ReadCurrentAsync() = 0;
    // Equal (ordinal) for two presets exactly when they hold the same name
    // and settings, whatever their default flags.
    virtual std::string ContentOf(const std::shared_ptr<T>& preset) = 0;
    // A new object holding what the store would keep of the preset, default
    // flag included; nobody observes it, so another thread may own it.
    virtual std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& preset) = 0;
};

}  // namespace Vantel::AppServices::Core::Interfaces
