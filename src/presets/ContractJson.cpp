/*
 * Turns parsed JSON values into strings, numbers, flags and lists, and writes number lists back
 * through a JsonWriter. An element is checked with RequireObject, a member is looked up with Find,
 * and the value found goes to the reader of its kind. A reader that meets another kind ends in
 * Refuse, whose exception names the member. No state is kept between calls.
 */
#include "presets/ContractJson.h"

#include "services/IOException.h"

namespace Ulzo::Presets {

using nlohmann::json;
using Ulzo::Services::JsonException;

namespace {

[[noreturn]] void Refuse(std::string_view member, std::string_view expected) {
    throw JsonException("\"" + std::string(member) + "\" is not " + std::string(expected) + ".");
}

}  // namespace

void ContractJson::RequireObject(const json& value, std::string_view element) {
    if (!value.is_object()) throw JsonException("A " + std::string(element) + " is not a JSON object.");
}

// The pointer leads into the object itself, so it holds only while that object lives unchanged. A
// member present as JSON null gives a pointer to that null, not nullptr.
const json* ContractJson::Find(const json& object, std::string_view member) {
    const auto found = object.find(member);
    return found == object.end() ? nullptr : &*found;
}

std::string ContractJson::ReadString(const json& value, std::string_view member) {
    if (value.is_null()) return {};
    if (!value.is_string()) Refuse(member, "a JSON string");
    return value.get<std::string>();
}

double ContractJson::ReadDouble(const json& value, std::string_view member) {
    // Integers pass as well, so 3 reads as 3.0. Null is refused.
    if (!value.is_number()) Refuse(member, "a JSON number");
    return value.get<double>();
}

bool ContractJson::ReadBoolean(const json& value, std::string_view member) {
    if (!value.is_boolean()) Refuse(member, "true or false");
    return value.get<bool>();
}

std::vector<std::int32_t> ContractJson::ReadInt32List(const json& value, std::string_view member) {
    std::vector<std::int32_t> values;
    if (value.is_null()) return values;
    if (!value.is_array()) Refuse(member, "a JSON array");
    for (const json& element : value) values.push_back(EphemerisEngine::ReadInt32(element, member));
    return values;
}

std::vector<double> ContractJson::ReadDoubleList(const json& value, std::string_view member) {
    std::vector<double> values;
    if (value.is_null()) return values;
    if (!value.is_array()) Refuse(member, "a JSON array");
    // Null may stand for the whole list but not inside it: [1, null] throws, naming the list's
    // member.
    for (const json& element : value) values.push_back(ReadDouble(element, member));
    return values;
}

void ContractJson::WriteInt32List(Ulzo::Services::JsonWriter& writer, const std::vector<std::int32_t>& values) {
    writer.StartArray();
    for (const std::int32_t value : values) writer.WriteInteger(value);
    writer.EndArray();
}

void ContractJson::WriteDoubleList(Ulzo::Services::JsonWriter& writer, const std::vector<double>& values) {
    writer.StartArray();
    for (const double value : values) writer.WriteDouble(value);
    writer.EndArray();
}

}  // namespace Ulzo::Presets
