#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "presets/ContractJson.h"
#include "ephemeris/Location.h"

namespace Ulzo::Presets {

// A location as {"Name", "TimeZoneId", "Latitude", "Longitude", "Height"}, in
// that order; the form inside "Locations.json" and inside ephemeris presets.
class LocationJson {
public:
    static void Write(Ulzo::Services::JsonWriter& writer, const EphemerisEngine::Location& location);
    // Absent members read as empty text and 0; null gives null.
    static std::shared_ptr<EphemerisEngine::Location> Read(const nlohmann::json& value);
};

// "Locations.json": a compact JSON array of locations.
class LocationsSerializationContext {
public:
    static const Ulzo::Services::JsonTypeInfo<ElementList<EphemerisEngine::Location>>& ListLocation();
};

}  // namespace Ulzo::Presets
