#pragma once

#include <nlohmann/json.hpp>

#include "ephemeris/Body.h"

namespace Vantel::SwissEphemeris::JsonConverters {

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

}  // namespace Vantel::SwissEphemeris::JsonConverters

// Wherever a Body occurs in a document, the JSON library uses the converter.
template <>
struct nlohmann::adl_serializer<Vantel::SwissEphemeris::Body> {
    template <class Json>
    static void to_json(Json& json, const Vantel::SwissEphemeris::Body& body) {
        Vantel::SwissEphemeris::JsonConverters::BodyJsonConverter::Write(json, body);
    }
    template <class Json>
    static Vantel::SwissEphemeris::Body from_json(const Json& json) {
        return Vantel::SwissEphemeris::JsonConverters::BodyJsonConverter::Read(json);
    }
};
