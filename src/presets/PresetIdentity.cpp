/*
 * Derives a preset's identity key and default scope from its category, if it has one.
 */
#include "presets/PresetIdentity.h"

namespace Ulzo::Presets {

std::optional<std::int32_t> PresetIdentity::CategoryOf(const IPreset& preset) {
    if (const auto* categorized = dynamic_cast<const ICategorizedPreset*>(&preset)) return categorized->CategoryId();
    return std::nullopt;
}

std::string PresetIdentity::BuildIdentityKey(const IPreset& preset) {
    const auto category = CategoryOf(preset);
    if (!category) return preset.Name();
    // The separator keeps category 1 with name "2x" apart from category 12 with name "x".
    return std::to_string(*category) + '\x01' + preset.Name();
}

std::int32_t PresetIdentity::DefaultScopeOf(const IPreset& preset) {
    return CategoryOf(preset).value_or(UncategorizedScope);
}

}  // namespace Ulzo::Presets
