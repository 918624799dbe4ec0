#pragma once

#include <nlohmann/json.hpp>

#include "ephemeris/CellFormat.h"

namespace Ulzo::Services {
class JsonWriter;
}

namespace Ulzo::WorkspaceModels {

// A study's "CellFormat" member: {"Decimals": 5, "Angles": 0,
// "RightAscension": 0, "Distance": 0}, each a number. The default format is
// never written, so a study that keeps it is stored exactly as before the
// choice existed; an absent member, or an absent field, reads as the default.
struct CellFormatJson {
    static constexpr const char* Member = "CellFormat";

    static bool IsWritten(const Ulzo::EphemerisEngine::CellFormat& format) { return !format.IsDefault(); }
    static void Write(Ulzo::Services::JsonWriter& writer, const Ulzo::EphemerisEngine::CellFormat& format);
    // Throws for a value of the wrong kind; whether the values are ones this
    // version knows is the study's check.
    static Ulzo::EphemerisEngine::CellFormat Read(const nlohmann::ordered_json& value);
};

}  // namespace Ulzo::WorkspaceModels
