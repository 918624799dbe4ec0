/*
 * Maps a location to and from its JSON object, and supplies the type info that applies this
 * mapping to a whole list. Writing emits all five members, while reading takes whichever are
 * present, so an object that lacks some still loads.
 */
#include "presets/LocationsSerializationContext.h"

namespace Ulzo::Presets {

using EphemerisEngine::Location;

void LocationJson::Write(Ulzo::Services::JsonWriter& writer, const Location& location) {
    writer.StartObject();
    writer.WritePropertyName("Name");
    writer.WriteString(location.Name);
    writer.WritePropertyName("TimeZoneId");
    writer.WriteString(location.TimeZoneId);
    writer.WritePropertyName("Latitude");
    writer.WriteDouble(location.Latitude);
    writer.WritePropertyName("Longitude");
    writer.WriteDouble(location.Longitude);
    writer.WritePropertyName("Height");
    writer.WriteDouble(location.Height);
    writer.EndObject();
}

std::shared_ptr<Location> LocationJson::Read(const nlohmann::json& value) {
    // A null entry stays a null pointer in the list and must be told apart before the object
    // check.
    if (value.is_null()) return nullptr;
    ContractJson::RequireObject(value, "location");
    // The starting values are what an absent member reads as: {"Name":"A","Latitude":10} gives
    // zone "", longitude 0 and height 0.
    auto location = std::make_shared<Location>("", "", 0, 0, 0);
    if (const auto* name = ContractJson::Find(value, "Name")) location->Name = ContractJson::ReadString(*name, "Name");
    if (const auto* zone = ContractJson::Find(value, "TimeZoneId"))
        location->TimeZoneId = ContractJson::ReadString(*zone, "TimeZoneId");
    if (const auto* latitude = ContractJson::Find(value, "Latitude"))
        location->Latitude = ContractJson::ReadDouble(*latitude, "Latitude");
    if (const auto* longitude = ContractJson::Find(value, "Longitude"))
        location->Longitude = ContractJson::ReadDouble(*longitude, "Longitude");
    if (const auto* height = ContractJson::Find(value, "Height"))
        location->Height = ContractJson::ReadDouble(*height, "Height");
    return location;
}

// Built on the first call, which C++ makes thread-safe for a local static, and shared by later
// callers, so the returned reference stays valid between calls.
const Ulzo::Services::JsonTypeInfo<ElementList<Location>>& LocationsSerializationContext::ListLocation() {
    static const auto typeInfo = ElementListTypeInfo<Location>(false, &LocationJson::Write, &LocationJson::Read);
    return typeInfo;
}

}  // namespace Ulzo::Presets
