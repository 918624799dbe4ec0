#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/StrictJson.h"
#include "services/IOException.h"
#include "services/JsonTypeInfo.h"
#include "services/JsonWriter.h"

namespace Ulzo::Presets {

// The strict reading rules of the reference-data contracts: members matched
// by exact name, every value of its own JSON kind (no numbers in quotes, no
// enumeration names, no null for a flag), null accepted for strings and
// lists. A value of the wrong kind throws, failing the read of the file.
class ContractJson {
public:
    // The object an element must be.
    static void RequireObject(const nlohmann::json& value, std::string_view element);
    // The member, or null when it is absent.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view member);

    // Null reads as the empty text.
    static std::string ReadString(const nlohmann::json& value, std::string_view member);
    static double ReadDouble(const nlohmann::json& value, std::string_view member);
    static bool ReadBoolean(const nlohmann::json& value, std::string_view member);
    // Any 32-bit integer, declared member or not.
    template <class Enum>
    static Enum ReadEnum(const nlohmann::json& value, std::string_view member) {
        return static_cast<Enum>(EphemerisEngine::ReadInt32(value, member));
    }
    // Null reads as an empty list.
    static std::vector<std::int32_t> ReadInt32List(const nlohmann::json& value, std::string_view member);
    static std::vector<double> ReadDoubleList(const nlohmann::json& value, std::string_view member);

    static void WriteInt32List(Ulzo::Services::JsonWriter& writer, const std::vector<std::int32_t>& values);
    static void WriteDoubleList(Ulzo::Services::JsonWriter& writer, const std::vector<double>& values);
};

// A file that holds a JSON array of elements, each an object or null.
template <class T>
using ElementList = std::vector<std::shared_ptr<T>>;

template <class T>
Ulzo::Services::JsonTypeInfo<ElementList<T>> ElementListTypeInfo(
    bool indented, std::function<void(Ulzo::Services::JsonWriter&, const T&)> writeElement,
    std::function<std::shared_ptr<T>(const nlohmann::json&)> readElement) {
    Ulzo::Services::JsonTypeInfo<ElementList<T>> typeInfo;
    typeInfo.Read = [readElement](const nlohmann::json& document) -> std::optional<ElementList<T>> {
        if (document.is_null()) return std::nullopt;
        if (!document.is_array()) throw Ulzo::Services::JsonException("The file does not hold a JSON array.");
        ElementList<T> elements;
        elements.reserve(document.size());
        for (const nlohmann::json& element : document)
            elements.push_back(element.is_null() ? nullptr : readElement(element));
        return elements;
    };
    typeInfo.WriteText = [writeElement, indented](const ElementList<T>& elements) {
        Ulzo::Services::JsonWriter writer(indented);
        writer.StartArray();
        for (const auto& element : elements) {
            if (element)
                writeElement(writer, *element);
            else
                writer.WriteNull();
        }
        writer.EndArray();
        return writer.Text();
    };
    typeInfo.Indent = indented ? 2 : -1;
    return typeInfo;
}

}  // namespace Ulzo::Presets
