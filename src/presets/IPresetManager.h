#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "presets/PresetListModel.h"

namespace Ulzo::Presets {

// The presets of one kind, sorted by name, and the changes the presets menu
// makes to them. Every change is saved before the call returns. Questions
// answered no change nothing.
template <class T>
class IPresetManager {
public:
    using PresetPtr = std::shared_ptr<T>;

    virtual ~IPresetManager() = default;
    // The same model for the manager's whole life; only the manager changes it.
    virtual PresetListModel<T>& Presets() = 0;
    // Asks before replacing a preset of the same name.
    virtual void AddPreset(PresetPtr preset) = 0;
    virtual void SetDefaultPreset(const PresetPtr& preset) = 0;
    virtual void ClearDefaultPreset() = 0;
    virtual void ClearDefaultPreset(std::int32_t categoryId) = 0;
    // The first default in collection order, or null.
    virtual PresetPtr GetDefaultPreset() = 0;
    virtual PresetPtr GetDefaultPreset(std::int32_t categoryId) = 0;
    virtual void DeletePreset(const PresetPtr& preset) = 0;
    // Asks before replacing another preset of the new name.
    virtual void RenamePreset(const std::string& newName, const PresetPtr& preset) = 0;
    // The preset carries the name of the one it replaces and the new settings.
    virtual void ReplacePreset(PresetPtr preset) = 0;
    // Reads the file into the collection once. On the UI thread.
    virtual void Load() = 0;
    // Load in two halves, for a caller that reads on a worker: the read
    // (any thread) touches nothing that is shown; the step it returns fills
    // the collection, later, on the UI thread. A manager that reads no file
    // may keep this default.
    virtual std::function<void()> ReadForLoad() {
        return [this] { Load(); };
    }
};

}  // namespace Ulzo::Presets
