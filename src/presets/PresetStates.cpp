/*
 * Collects the content and default keys of a list of presets, then settles each scope's default
 * from three such collections. Add fills both maps, and ResolveDefaults reads them through
 * DefaultOf and HasKey.
 */
#include "presets/PresetStates.h"

#include <algorithm>
#include <vector>

#include "presets/PresetIdentity.h"

namespace Ulzo::Presets {

void PresetStates::Add(const IPreset& preset, std::string content) {
    std::string key = PresetIdentity::BuildIdentityKey(preset);
    // The key is copied here because the next line moves it away.
    if (preset.IsDefault()) defaults_.try_emplace(PresetIdentity::DefaultScopeOf(preset), key);
    contents_.try_emplace(std::move(key), std::move(content));
}

const std::string* PresetStates::ContentOf(const std::string& key) const {
    const auto found = contents_.find(key);
    return found == contents_.end() ? nullptr : &found->second;
}

std::optional<std::string> PresetStates::DefaultOf(std::int32_t scope) const {
    const auto found = defaults_.find(scope);
    if (found == defaults_.end()) return std::nullopt;
    return found->second;
}

PresetStates::DefaultMap PresetStates::ResolveDefaults(const PresetStates& base, const PresetStates& local,
                                                       const PresetStates& stored) {
    // Scopes from all three states are gathered, so one present only in the stored list is still
    // settled.
    std::vector<std::int32_t> scopes;
    for (const PresetStates* states : {&base, &local, &stored}) {
        for (const auto& [scope, key] : states->defaults_) {
            if (std::find(scopes.begin(), scopes.end(), scope) == scopes.end()) scopes.push_back(scope);
        }
    }
    DefaultMap resolved;
    for (const std::int32_t scope : scopes) {
        const auto baseDefault = base.DefaultOf(scope);
        const auto localDefault = local.DefaultOf(scope);
        const bool unchangedHere = localDefault == baseDefault;
        // With base default A, a local list without a default takes the stored one if A is gone
        // from it; if A is still there, the default was cleared here and the scope ends without
        // one.
        const bool formerDeletedHere = !localDefault && baseDefault && !local.HasKey(*baseDefault);
        const auto chosen = unchangedHere || formerDeletedHere ? stored.DefaultOf(scope) : localDefault;
        if (chosen) resolved.emplace(scope, *chosen);
    }
    return resolved;
}

}  // namespace Ulzo::Presets
