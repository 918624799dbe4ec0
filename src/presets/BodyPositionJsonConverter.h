#pragma once

#include <nlohmann/json.hpp>

#include "ephemeris/BodyPosition.h"

namespace Ulzo::Presets {

// A position as {"BodyNbr", "Longitude", "Latitude", "Distance",
// "LongitudeSpeed", "LatitudeSpeed", "DistanceSpeed"}, in that order with an
// order-keeping JSON type, whatever naming the document uses otherwise. The
// motion state is not stored: a position read back classifies its motion
// from its longitude speed.
class BodyPositionJsonConverter {
public:
    // Throws ArgumentException for a value that is not finite, which JSON
    // cannot hold.
    template <class Json>
    static void Write(Json& json, const EphemerisEngine::BodyPosition& position);
    // Names are matched exactly; unknown members are skipped, a member given
    // twice takes its last value and an absent one reads as 0. Throws
    // JsonReadException for a body number that is not a 32-bit integer and
    // for a value that is not a number.
    template <class Json>
    static EphemerisEngine::BodyPosition Read(const Json& json);
};

extern template void BodyPositionJsonConverter::Write(nlohmann::json&, const EphemerisEngine::BodyPosition&);
extern template void BodyPositionJsonConverter::Write(nlohmann::ordered_json&, const EphemerisEngine::BodyPosition&);
extern template EphemerisEngine::BodyPosition BodyPositionJsonConverter::Read(const nlohmann::json&);
extern template EphemerisEngine::BodyPosition BodyPositionJsonConverter::Read(const nlohmann::ordered_json&);

}  // namespace Ulzo::Presets

// Wherever a BodyPosition occurs in a document, the JSON library uses the converter.
template <>
struct nlohmann::adl_serializer<Ulzo::EphemerisEngine::BodyPosition> {
    template <class Json>
    static void to_json(Json& json, const Ulzo::EphemerisEngine::BodyPosition& position) {
        Ulzo::Presets::BodyPositionJsonConverter::Write(json, position);
    }
    template <class Json>
    static Ulzo::EphemerisEngine::BodyPosition from_json(const Json& json) {
        return Ulzo::Presets::BodyPositionJsonConverter::Read(json);
    }
};
