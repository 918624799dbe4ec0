#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "presets/ContractJson.h"
#include "ephemeris/Location.h"

namespace Vantel::AppServices::SwissEph::Serialization {

// A location as {"Name", "TimeZoneId", "Latitude", "Longitude", "Height"}, in
// that order; the form inside "Locations.json" and inside ephemeris presets.
class LocationJson {
public:
    static void Write(Infrastructure::JsonWriter& writer, const SwissEphemeris::Location& location);
    // Absent members read as empty text and 0; null gives null.
    static std::shared_ptr<SwissEphemeris::Location> Read(const nlohmann::json& value);
};

// "Locations.json": a compact JSON array of locations.
class LocationsSerializationContext {
public:
    static const Infrastructure::JsonTypeInfo<ElementList<SwissEphemeris::Location>>& ListLocation();
};

}  // namespace Vantel::AppServices::SwissEph::Serialization
