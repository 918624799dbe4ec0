/*
 * Stores resources under string keys and resolves a key for a theme variant through the
 * dictionary's own entries and then, recursively, through the merged ones. AsGeometry and AsColor
 * unpack what Find returns and accept its null, so a lookup can be passed straight to them.
 */
#include "dialog_services/ResourceDictionary.h"

#include <ranges>

namespace Ulzo::DialogServices {

// A key added again replaces its earlier value, here and in AddThemed.
void ResourceDictionary::Add(std::string key, ResourceValue value) { entries_.insert_or_assign(std::move(key), std::move(value)); }

void ResourceDictionary::AddThemed(ThemeVariant variant, std::string key, ResourceValue value) {
    themed_[variant].insert_or_assign(std::move(key), std::move(value));
}

std::shared_ptr<const ResourceDictionary> ResourceDictionary::OfGeometries(
    std::initializer_list<std::pair<std::string, std::string>> geometries) {
    auto dictionary = std::make_shared<ResourceDictionary>();
    for (const auto& [key, pathData] : geometries) dictionary->AddGeometry(key, pathData);
    return dictionary;
}

void ResourceDictionary::AddGeometry(std::string key, std::string pathData) {
    Add(std::move(key), std::make_shared<const StreamGeometry>(std::move(pathData)));
}

void ResourceDictionary::Merge(std::shared_ptr<const ResourceDictionary> dictionary) {
    // A null dictionary is dropped here, so Find can call each merged one without a check.
    if (dictionary) merged_.push_back(std::move(dictionary));
}

// The result points into the dictionary that holds the entry. Any entry here hides the merged
// ones, so a plain entry in this dictionary wins over a Dark entry in a merged one.
const ResourceValue* ResourceDictionary::Find(std::string_view key, ThemeVariant variant) const {
    if (const auto themed = themed_.find(variant); themed != themed_.end()) {
        if (const auto entry = themed->second.find(key); entry != themed->second.end()) return &entry->second;
    }
    if (const auto entry = entries_.find(key); entry != entries_.end()) return &entry->second;
    for (const auto& dictionary : merged_ | std::views::reverse) {
        if (const ResourceValue* value = dictionary->Find(key, variant)) return value;
    }
    return nullptr;
}

const StreamGeometry* AsGeometry(const ResourceValue* value) {
    if (!value) return nullptr;
    const auto* geometry = std::get_if<std::shared_ptr<const StreamGeometry>>(value);
    return geometry ? geometry->get() : nullptr;
}

std::optional<QColor> AsColor(const ResourceValue* value) {
    if (!value) return std::nullopt;
    if (const auto* color = std::get_if<QColor>(value)) return *color;
    return std::nullopt;
}

}  // namespace Ulzo::DialogServices
