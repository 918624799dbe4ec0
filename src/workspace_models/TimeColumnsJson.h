#pragma once

#include <nlohmann/json.hpp>

#include "records/TimeColumns.h"

namespace Ulzo::Services {
class JsonWriter;
}

namespace Ulzo::WorkspaceModels {

// A study's "TimeColumns" member: {"DeltaT": true, "JulianDay": false,
// "Utc": true}. Written only when a column is on, so a study without them is
// stored exactly as before they existed; an absent member or field reads as off.
struct TimeColumnsJson {
    static constexpr const char* Member = "TimeColumns";

    static bool IsWritten(const Ulzo::Records::TimeColumns& columns) { return !columns.IsDefault(); }
    static void Write(Ulzo::Services::JsonWriter& writer, const Ulzo::Records::TimeColumns& columns);
    // Throws for a value of the wrong kind.
    static Ulzo::Records::TimeColumns Read(const nlohmann::ordered_json& value);
};

}  // namespace Ulzo::WorkspaceModels
