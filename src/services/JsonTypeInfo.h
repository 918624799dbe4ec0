#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Ulzo::Services {

// How one stored type looks in JSON: how it is read, how it is written and
// whether the file is indented. Each owner of a JSON file supplies its own, so
// the shape of a file is fixed in one place. `Read` returns no value for the
// JSON literal null and throws nlohmann::json::exception or JsonException for
// anything it does not accept.
template <class T>
struct JsonTypeInfo {
    std::function<std::optional<T>(const nlohmann::json&)> Read;
    std::function<nlohmann::json(const T&)> Write;
    int Indent = -1;  // -1 writes compactly
    // When set, the whole text of the file, used instead of `Write`: for
    // contracts whose member order, number forms or escaping the JSON
    // library's own output does not keep.
    std::function<std::string(const T&)> WriteText = {};
};

// The text a type description writes for a value.
template <class T>
std::string SerializeWith(const JsonTypeInfo<T>& typeInfo, const T& value);

// The type's own nlohmann conversions (to_json/from_json).
template <class T>
JsonTypeInfo<T> DefaultJsonTypeInfo(int indent = -1) {
    return {[](const nlohmann::json& json) -> std::optional<T> {
                if (json.is_null()) return std::nullopt;
                return json.template get<T>();
            },
            [](const T& value) { return nlohmann::json(value); }, indent};
}

class JsonText {
public:
    // Deeper nesting than this is refused, so that a hostile file cannot
    // exhaust the stack of the code that walks the parsed value.
    static constexpr int MaxDepth = 64;

    // Parses UTF-8 JSON (a leading byte-order mark is skipped).
    static nlohmann::json Parse(std::string_view text);
    // Writes UTF-8 JSON; text that is not valid UTF-8 fails.
    static std::string Serialize(const nlohmann::json& json, int indent);
};

template <class T>
std::string SerializeWith(const JsonTypeInfo<T>& typeInfo, const T& value) {
    return typeInfo.WriteText ? typeInfo.WriteText(value) : JsonText::Serialize(typeInfo.Write(value), typeInfo.Indent);
}

}  // namespace Ulzo::Services
