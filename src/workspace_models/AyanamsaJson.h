#pragma once

#include <nlohmann/json.hpp>

#include "ephemeris/Ayanamsa.h"

namespace Ulzo::Services {
class JsonWriter;
}

namespace Ulzo::WorkspaceModels {

// A study's "Ayanamsa" member: {"Mode": 1}, or for the user's own
// {"Mode": 255, "ReferenceJulianDay": 2451545, "ReferenceValue": 23.5}. The
// default (Fagan/Bradley) is never written, so a study that keeps it is
// stored exactly as before the choice existed; an absent member reads as it.
struct AyanamsaJson {
    static constexpr const char* Member = "Ayanamsa";

    static bool IsWritten(const Ulzo::EphemerisEngine::Ayanamsa& ayanamsa) { return !ayanamsa.IsDefault(); }
    static void Write(Ulzo::Services::JsonWriter& writer, const Ulzo::EphemerisEngine::Ayanamsa& ayanamsa);
    // Throws Ulzo::Services::JsonException for a value of the wrong
    // kind; whether the mode is one this version knows is the study's check.
    static Ulzo::EphemerisEngine::Ayanamsa Read(const nlohmann::ordered_json& value);
};

}  // namespace Ulzo::WorkspaceModels
