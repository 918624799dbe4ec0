#pragma once

#include <nlohmann/json.hpp>

#include "ephemeris/Body.h"

namespace Ulzo::EphemerisEngine {

// A body as {"Nbr", "Name", "ShortName", "BodyType"}, in that order with an
// order-keeping JSON type. The retrograde flag is not stored: on reading, the
// number decides the flag and, where it knows the number, the type.
class BodyJsonConverter {
public:
    template <class Json>
    static void Write(Json& json, const Body& body);
    // Unknown members are skipped; a member given twice takes its last value.
    // Throws JsonReadException for a number that is not a 32-bit integer.
    template <class Json>
    static Body Read(const Json& json);
};

extern template void BodyJsonConverter::Write(nlohmann::json&, const Body&);
extern template void BodyJsonConverter::Write(nlohmann::ordered_json&, const Body&);
extern template Body BodyJsonConverter::Read(const nlohmann::json&);
extern template Body BodyJsonConverter::Read(const nlohmann::ordered_json&);

}  // namespace Ulzo::EphemerisEngine

// Wherever a Body occurs in a document, the JSON library uses the converter.
template <>
struct nlohmann::adl_serializer<Ulzo::EphemerisEngine::Body> {
    template <class Json>
    static void to_json(Json& json, const Ulzo::EphemerisEngine::Body& body) {
        Ulzo::EphemerisEngine::BodyJsonConverter::Write(json, body);
    }
    template <class Json>
    static Ulzo::EphemerisEngine::Body from_json(const Json& json) {
        return Ulzo::EphemerisEngine::BodyJsonConverter::Read(json);
    }
};
