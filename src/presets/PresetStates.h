#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "presets/IPreset.h"

namespace Ulzo::Presets {

// What a list of presets holds, as the three-way merge compares it: the
// content of each identity key and the default key of each scope. The first
// preset of a key, and the first default of a scope, count.
class PresetStates {
public:
    using ContentMap = std::map<std::string, std::string>;
    using DefaultMap = std::map<std::int32_t, std::string>;

    void Add(const Ulzo::Presets::IPreset& preset, std::string content);

    const ContentMap& Contents() const { return contents_; }
    const DefaultMap& Defaults() const { return defaults_; }
    bool HasKey(const std::string& key) const { return contents_.contains(key); }
    const std::string* ContentOf(const std::string& key) const;
    std::optional<std::string> DefaultOf(std::int32_t scope) const;

    bool SameAs(const PresetStates& other) const {
        return contents_ == other.contents_ && defaults_ == other.defaults_;
    }

    // The default key of each scope after a merge: a scope whose default was
    // not changed here (or whose former default was deleted here) takes the
    // stored default; otherwise the local choice wins.
    static DefaultMap ResolveDefaults(const PresetStates& base, const PresetStates& local, const PresetStates& stored);

private:
    ContentMap contents_;
    DefaultMap defaults_;
};

}  // namespace Ulzo::Presets
