#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "presets/IPreset.h"

namespace Ulzo::Presets {

// How presets are told apart. Two presets with equal identity keys (ordinal)
// are the same preset for replacing, merging and file comparison; each
// default scope has at most one default preset.
class PresetIdentity {
public:
    // The scope all uncategorized presets share.
    static constexpr std::int32_t UncategorizedScope = INT32_MIN;

    // Categorized: the category id in decimal, U+0001, the name. Otherwise
    // the name alone.
    static std::string BuildIdentityKey(const Ulzo::Presets::IPreset& preset);
    static std::int32_t DefaultScopeOf(const Ulzo::Presets::IPreset& preset);
    // The category id of a categorized preset; none otherwise.
    static std::optional<std::int32_t> CategoryOf(const Ulzo::Presets::IPreset& preset);
};

}  // namespace Ulzo::Presets
