#include "presets/PresetContentText.h"

#include <nlohmann/json.hpp>

#include "services/Infrastructure/IOException.h"
#include "services/Infrastructure/JsonWriter.h"

namespace Vantel::AppServices::Core {

std::string PresetContentText::WithoutDefaultFlag(std::string_view oneElementListJson) {
    const auto list = nlohmann::ordered_json::parse(oneElementListJson);
    if (!list.is_array() || list.size() != 1 || !list[0].is_object())
        throw Infrastructure::JsonException("A preset is not written as a JSON object.");
    Infrastructure::JsonWriter writer;
    writer.StartObject();
    for (const auto& [name, value] : list[0].items()) {
        if (name == "IsDefault") continue;
        writer.WritePropertyName(name);
        writer.WriteValue(value);
    }
    writer.EndObject();
    return writer.Text();
}

}  // namespace Vantel::AppServices::Core
