/*
 * Converts a BodyPosition to and from a JSON object, with one table of names and member pointers
 * driving both directions, so a coordinate added there is checked, written and read alike. The
 * body number is an integer and is handled apart from the table.
 */
#include "presets/BodyPositionJsonConverter.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/Exceptions.h"
#include "ephemeris/StrictJson.h"

namespace Ulzo::Presets {

using EphemerisEngine::BodyPosition;
using EphemerisEngine::JsonReadException;

namespace {

// The six coordinates and speeds, in the order written.
constexpr std::pair<const char*, double BodyPosition::*> kValues[] = {
    {"Longitude", &BodyPosition::Longitude},           {"Latitude", &BodyPosition::Latitude},
    {"Distance", &BodyPosition::Distance},             {"LongitudeSpeed", &BodyPosition::LongitudeSpeed},
    {"LatitudeSpeed", &BodyPosition::LatitudeSpeed},   {"DistanceSpeed", &BodyPosition::DistanceSpeed},
};

}  // namespace

template <class Json>
void BodyPositionJsonConverter::Write(Json& json, const BodyPosition& position) {
    // Checked before `json` is touched: the JSON library leaks the object it
    // was building when a conversion inside its constructor throws.
    for (const auto& [name, member] : kValues) {
        // Without this check the library would print NaN or infinity as null, which Read then
        // refuses as not a number.
        if (!std::isfinite(position.*member))
            throw Core::ArgumentException("The " + std::string(name) + " of body " + std::to_string(position.BodyNbr) +
                                          " is not a finite number and cannot be written as JSON.");
    }
    // Discards whatever `json` held before, so no older members remain beside the seven written
    // here.
    json = Json::object();
    json["BodyNbr"] = position.BodyNbr;
    for (const auto& [name, member] : kValues) json[name] = position.*member;
}

template <class Json>
BodyPosition BodyPositionJsonConverter::Read(const Json& json) {
    // Needed because items() also walks arrays, with "0", "1" and so on as keys: [5, 7] would
    // match no name and pass as a position of zeros.
    if (!json.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(json.type_name()), &json);
    BodyPosition position;
    for (const auto& [key, value] : json.items()) {
        if (key == "BodyNbr") {
            position.BodyNbr = EphemerisEngine::ReadInt32(value, key);
            continue;
        }
        for (const auto& [name, member] : kValues) {
            if (key != name) continue;
            // An integer such as 12 is accepted and becomes 12.0; the string "12" and null are
            // refused.
            if (!value.is_number()) throw JsonReadException("The JSON value " + value.dump() + " of \"" + key + "\" is not a number.");
            position.*member = value.template get<double>();
        }
    }
    return position;
}

// The template bodies are visible only here, so these are the JSON types that link. Another one
// needs its own pair of lines here and in the header.
template void BodyPositionJsonConverter::Write(nlohmann::json&, const BodyPosition&);
template void BodyPositionJsonConverter::Write(nlohmann::ordered_json&, const BodyPosition&);
template BodyPosition BodyPositionJsonConverter::Read(const nlohmann::json&);
template BodyPosition BodyPositionJsonConverter::Read(const nlohmann::ordered_json&);

}  // namespace Ulzo::Presets
