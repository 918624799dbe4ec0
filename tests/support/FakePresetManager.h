#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "presets/IPresetManager.h"
#include "presets/PresetListModel.h"

namespace PresetFakes {

// A kind's presets in memory: the list is the test's to fill, an added preset
// is noted, and the rest asks nothing.
template <class T>
class FakePresetManager final : public Ulzo::Presets::IPresetManager<T> {
public:
    using PresetPtr = std::shared_ptr<T>;
    Ulzo::Presets::PresetListModel<T> List;
    std::vector<PresetPtr> Added;

    Ulzo::Presets::PresetListModel<T>& Presets() override { return List; }
    void AddPreset(PresetPtr preset) override { Added.push_back(preset); }
    void SetDefaultPreset(const PresetPtr&) override {}
    void ClearDefaultPreset() override {}
    void ClearDefaultPreset(std::int32_t) override {}
    PresetPtr GetDefaultPreset() override { return nullptr; }
    PresetPtr GetDefaultPreset(std::int32_t) override { return nullptr; }
    void DeletePreset(const PresetPtr&) override {}
    void RenamePreset(const std::string&, const PresetPtr&) override {}
    void ReplacePreset(PresetPtr) override {}
    void Load() override {}
};

}  // namespace PresetFakes
