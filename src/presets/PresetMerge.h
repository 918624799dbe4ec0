#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "presets/CultureStringComparer.h"
#include "presets/PresetIdentity.h"
#include "presets/PresetStates.h"

namespace Ulzo::Presets {

// The list operations of the presets' three-way merge, over a list of
// pointers to presets: the observable presets on the UI thread, their plain
// data on a worker.
template <class Ptr>
class PresetMerge {
public:
    using List = std::vector<Ptr>;

    // `contentOf` gives a preset's content as its store compares it.
    template <class ContentOf>
    static PresetStates Describe(const List& presets, ContentOf contentOf) {
        PresetStates states;
        for (const Ptr& preset : presets) states.Add(*preset, contentOf(preset));
        return states;
    }

    // A file may hold nulls and, edited by hand or by an older program, two
    // presets of one key; the first of a key is the preset.
    static List Distinct(const List& presets) {
        List distinct;
        std::set<std::string> keys;
        for (const Ptr& preset : presets)
            if (preset && keys.insert(PresetIdentity::BuildIdentityKey(*preset)).second) distinct.push_back(preset);
        return distinct;
    }

    // Stable, so presets of equal names keep their order.
    static void SortByName(List& presets) {
        std::stable_sort(presets.begin(), presets.end(), [](const Ptr& a, const Ptr& b) {
            return CultureStringComparer::Compare(a->Name(), b->Name()) < 0;
        });
    }

    // Edits made on the local side win; the stored side's edits to presets
    // unchanged locally are taken over; deletions and additions of either
    // side survive. Sets the default flags of the presets it returns.
    static List Merge(const List& current, const PresetStates& local, const List& stored,
                      const PresetStates& storedState, const PresetStates& base) {
        std::map<std::string, Ptr> storedByKey;
        for (const Ptr& preset : stored) storedByKey.try_emplace(PresetIdentity::BuildIdentityKey(*preset), preset);

        List merged;
        for (const Ptr& preset : current) {
            const std::string key = PresetIdentity::BuildIdentityKey(*preset);
            const std::string* content = local.ContentOf(key);
            const std::string* baseContent = base.ContentOf(key);
            if (!content || !baseContent || *baseContent != *content) {
                merged.push_back(preset);  // changed or created here
            } else if (const auto found = storedByKey.find(key); found != storedByKey.end()) {
                merged.push_back(*storedState.ContentOf(key) == *content ? preset : found->second);
            } else if (preset->IsDefault() && base.DefaultOf(PresetIdentity::DefaultScopeOf(*preset)) != key) {
                merged.push_back(preset);  // deleted elsewhere, but made the default here
            }
        }
        for (const Ptr& preset : stored) {
            const std::string key = PresetIdentity::BuildIdentityKey(*preset);
            if (!local.HasKey(key) && !base.HasKey(key)) merged.push_back(preset);  // added elsewhere
        }
        ApplyDefaults(merged, PresetStates::ResolveDefaults(base, local, storedState));
        return merged;
    }

private:
    static void ApplyDefaults(const List& presets, PresetStates::DefaultMap defaults) {
        for (const Ptr& preset : presets) {
            const auto found = defaults.find(PresetIdentity::DefaultScopeOf(*preset));
            const bool isDefault =
                found != defaults.end() && found->second == PresetIdentity::BuildIdentityKey(*preset);
            preset->SetIsDefault(isDefault);
            if (isDefault) defaults.erase(found);
        }
    }
};

}  // namespace Ulzo::Presets
