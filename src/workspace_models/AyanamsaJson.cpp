/*
 * Writes an ayanamsa as a named member of the object the writer has open, and reads it back from
 * that member's value. The reference day and value are written only for a user-defined ayanamsa.
 * Reading lets fields be absent but refuses a value of the wrong kind.
 */
#include "workspace_models/AyanamsaJson.h"

#include <string>

#include "ephemeris/StrictJson.h"
#include "services/IOException.h"
#include "services/JsonWriter.h"

namespace Ulzo::WorkspaceModels {

using Ulzo::EphemerisEngine::Ayanamsa;
using Ulzo::Services::JsonException;

namespace {

// An explicit null counts as present and is refused; only a missing member gives `absent`.
double ReadNumber(const nlohmann::ordered_json& object, const char* member, double absent) {
    const auto it = object.find(member);
    if (it == object.end()) return absent;
    if (!it->is_number()) throw JsonException("The JSON value of \"" + std::string(member) + "\" is not a number.");
    return it->get<double>();
}

}  // namespace

void AyanamsaJson::Write(Ulzo::Services::JsonWriter& writer, const Ayanamsa& ayanamsa) {
    writer.WritePropertyName(Member);
    writer.StartObject();
    writer.WritePropertyName("Mode");
    writer.WriteInteger(ayanamsa.Mode);
    if (ayanamsa.IsUserDefined()) {
        writer.WritePropertyName("ReferenceJulianDay");
        writer.WriteDouble(ayanamsa.ReferenceJulianDayUt);
        writer.WritePropertyName("ReferenceValue");
        writer.WriteDouble(ayanamsa.ReferenceValue);
    }
    writer.EndObject();
}

Ayanamsa AyanamsaJson::Read(const nlohmann::ordered_json& value) {
    if (!value.is_object()) throw JsonException("The JSON value of \"Ayanamsa\" is not an object.");
    Ayanamsa ayanamsa;
    if (const auto mode = value.find("Mode"); mode != value.end())
        ayanamsa.Mode = Ulzo::EphemerisEngine::ReadInt32(*mode, "Mode");
    // The field's own initial value is the fallback, so {"Mode": 1} leaves both reference fields
    // at their defaults.
    ayanamsa.ReferenceJulianDayUt = ReadNumber(value, "ReferenceJulianDay", ayanamsa.ReferenceJulianDayUt);
    ayanamsa.ReferenceValue = ReadNumber(value, "ReferenceValue", ayanamsa.ReferenceValue);
    return ayanamsa;
}

}  // namespace Ulzo::WorkspaceModels
