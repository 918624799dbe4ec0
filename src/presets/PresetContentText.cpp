/*
 * Rewrites a one-preset JSON list as the bare object without its default flag, so
 * [{"Name":"A","IsDefault":true}] becomes {"Name":"A"}.
 */
#include "presets/PresetContentText.h"

#include <nlohmann/json.hpp>

#include "services/IOException.h"
#include "services/JsonWriter.h"

namespace Ulzo::Presets {

std::string PresetContentText::WithoutDefaultFlag(std::string_view oneElementListJson) {
    // The ordered type keeps members as written; the plain json type would sort them by name.
    const auto list = nlohmann::ordered_json::parse(oneElementListJson);
    // A null preset, serialised as [null], is refused here.
    if (!list.is_array() || list.size() != 1 || !list[0].is_object())
        throw Ulzo::Services::JsonException("A preset is not written as a JSON object.");
    Ulzo::Services::JsonWriter writer;
    writer.StartObject();
    for (const auto& [name, value] : list[0].items()) {
        if (name == "IsDefault") continue;
        writer.WritePropertyName(name);
        writer.WriteValue(value);
    }
    writer.EndObject();
    return writer.Text();
}

}  // namespace Ulzo::Presets
