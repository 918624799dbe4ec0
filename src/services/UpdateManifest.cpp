/*
 * Parses the manifest text into a map from platform key to three strings. Missing or null parts
 * are read as absent or empty, while a value of the wrong type throws, so one malformed platform
 * entry fails the whole manifest.
 */
#include <cctype>

#include "services/IOException.h"
#include "services/JsonTypeInfo.h"
#include "services/UpdateCheckService.h"

namespace Ulzo::Services {
namespace {

using nlohmann::json;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because std::tolower is undefined for a negative char, which a byte
        // outside ASCII can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// The last member whose name matches, as a reader that folds case keeps it.
const json* Member(const json& object, std::string_view name) {
    const json* found = nullptr;
    for (const auto& [key, value] : object.items()) {
        // nlohmann::json walks its keys in sorted order with capitals first, so of "Version" and
        // "version" the second wins. The pointer leads into `object` and is good only while that
        // lives.
        if (EqualsIgnoringCase(key, name)) found = &value;
    }
    return found;
}

const json& RequireObject(const json& value, const char* what) {
    if (!value.is_object()) throw JsonException(std::string(what) + " is not a JSON object");
    return value;
}

std::string ReadText(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    if (!value || value->is_null()) return {};
    if (!value->is_string()) throw JsonException("\"" + std::string(name) + "\" is not a JSON string");
    return value->get<std::string>();
}

}  // namespace

UpdateManifest UpdateManifest::FromJson(std::string_view text) {
    const json document = JsonText::Parse(text);
    UpdateManifest manifest;
    const json* platforms = Member(RequireObject(document, "The manifest"), "Platforms");
    // Without platforms the map stays empty, which Apply treats as no offer.
    if (!platforms || platforms->is_null()) return manifest;
    for (const auto& [key, entry] : RequireObject(*platforms, "\"Platforms\"").items()) {
        if (entry.is_null()) continue;
        RequireObject(entry, "A platform entry");
        // An entry without a version is kept with empty text, and Apply then passes over it.
        manifest.Platforms[key] = {ReadText(entry, "Version"), ReadText(entry, "Url"), ReadText(entry, "Signature")};
    }
    return manifest;
}

}  // namespace Ulzo::Services
