/*
 * Stores the time-column switches of a study as a JSON object of booleans and reads them back. One
 * table of names and member pointers drives both directions, so a switch without a row there is
 * neither written nor read. Members with other names are passed over.
 */
#include "workspace_models/TimeColumnsJson.h"

#include <string>
#include <utility>

#include "services/IOException.h"
#include "services/JsonWriter.h"

namespace Ulzo::WorkspaceModels {

using Ulzo::Records::TimeColumns;

namespace {

constexpr std::pair<const char*, bool TimeColumns::*> Fields[] = {
    {"DeltaT", &TimeColumns::DeltaT}, {"JulianDay", &TimeColumns::JulianDay}, {"Utc", &TimeColumns::Utc}};

bool ReadField(const nlohmann::ordered_json& value, const char* name) {
    // Numbers, text and null are refused, not converted: 1 does not count as true.
    if (!value.is_boolean())
        throw Ulzo::Services::JsonException("The JSON value of \"" + std::string(name) + "\" is not true or false.");
    return value.get<bool>();
}

}  // namespace

// Writes the switches that are off as well; leaving out the whole member is up to the caller,
// through IsWritten.
void TimeColumnsJson::Write(Ulzo::Services::JsonWriter& writer, const TimeColumns& columns) {
    writer.WritePropertyName(Member);
    writer.StartObject();
    for (const auto& [name, field] : Fields) {
        writer.WritePropertyName(name);
        writer.WriteBoolean(columns.*field);
    }
    writer.EndObject();
}

TimeColumns TimeColumnsJson::Read(const nlohmann::ordered_json& value) {
    if (!value.is_object()) throw Ulzo::Services::JsonException("The JSON value of \"TimeColumns\" is not an object.");
    TimeColumns columns;
    for (const auto& [name, field] : Fields)
        if (const auto it = value.find(name); it != value.end()) columns.*field = ReadField(*it, name);
    return columns;
}

}  // namespace Ulzo::WorkspaceModels
