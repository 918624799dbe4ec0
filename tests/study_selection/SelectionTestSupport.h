/*
 * Gives tests of body selection an in-memory preset store, ready body tables and helpers for
 * ticking rows. The fake manager keeps added presets in a real list model and logs clears and
 * replacements, so a test runs a command and then reads those logs. The row helpers accept a range
 * of pointer-like rows and match bodies by number.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedStudyDialogs.h"
#include "presets/IStudyDialogService.h"
#include "presets/SelectableBodiesPreset.h"
#include "presets/IPresetManager.h"
#include "ephemeris/Body.h"
#include "ephemeris/EphemerisBodies.h"

namespace selection_test {

using Preset = Ulzo::Presets::SelectableBodiesPreset;
using PresetPtr = std::shared_ptr<Preset>;

// Keeps presets in memory and records what the commands asked of it.
class FakePresetManager final : public Ulzo::Presets::IPresetManager<Preset> {
public:
    Ulzo::Presets::PresetListModel<Preset>& Presets() override { return presets_; }
    void AddPreset(PresetPtr preset) override { presets_.Add(std::move(preset)); }
    // The flag on the preset is the only trace of this call: nothing is logged, and a default set
    // earlier keeps its flag.
    void SetDefaultPreset(const PresetPtr& preset) override { preset->SetIsDefault(true); }
    void ClearDefaultPreset() override { clearedCategories.push_back(std::nullopt); }
    void ClearDefaultPreset(std::int32_t categoryId) override { clearedCategories.push_back(categoryId); }
    PresetPtr GetDefaultPreset() override { return nullptr; }
    PresetPtr GetDefaultPreset(std::int32_t) override { return nullptr; }
    void DeletePreset(const PresetPtr&) override {}
    void RenamePreset(const std::string&, const PresetPtr&) override {}
    void ReplacePreset(PresetPtr preset) override { replacements.push_back(std::move(preset)); }
    void Load() override {}

    // One entry per clear, in call order: nullopt for the clear without a category, otherwise the
    // category id.
    std::vector<std::optional<std::int32_t>> clearedCategories;
    std::vector<PresetPtr> replacements;

private:
    Ulzo::Presets::PresetListModel<Preset> presets_;
};

using FakeStudyDialogService = ScriptedStudyDialogs;

inline const std::vector<Ulzo::EphemerisEngine::Body>& GeoBodies() {
    // The static keeps the table alive after the return, because callers receive a reference and
    // not a copy.
    static const Ulzo::EphemerisEngine::GeoEphemerisBodies table;
    return table.Bodies();
}

inline const std::vector<Ulzo::EphemerisEngine::Body>& HelioBodies() {
    static const Ulzo::EphemerisEngine::HelioEphemerisBodies table;
    return table.Bodies();
}

// Numbers come out in row order, unsorted, so a comparison with a literal list also checks the
// order.
template <class Rows>
std::vector<std::int32_t> CheckedNumbers(const Rows& rows) {
    std::vector<std::int32_t> numbers;
    for (const auto& row : rows)
        if (row->IsSelected()) numbers.push_back(row->Body().Nbr());
    return numbers;
}

inline std::vector<std::int32_t> NumbersOf(const std::vector<Ulzo::EphemerisEngine::Body>& bodies) {
    std::vector<std::int32_t> numbers;
    for (const auto& body : bodies) numbers.push_back(body.Nbr());
    return numbers;
}

// Rows not listed keep their state, and a listed number without a row is passed over silently.
// Check(rows, {1, 2}, false) unticks those two alone.
template <class Rows>
void Check(const Rows& rows, std::initializer_list<std::int32_t> numbers, bool value = true) {
    for (const auto& row : rows)
        if (std::find(numbers.begin(), numbers.end(), row->Body().Nbr()) != numbers.end()) row->SetIsSelected(value);
}

}  // namespace selection_test
