#pragma once

#include <nlohmann/json.hpp>

#include "ephemeris/DateTimeUTC.h"

namespace Ulzo::EphemerisEngine {

// A date-time as its text form, "2024-03-10T07:30:05.250". The Julian day
// number is not stored; reading computes it again, so seconds finer than a
// millisecond do not survive the round trip.
class DateTimeUTCJsonConverter {
public:
    template <class Json>
    static void Write(Json& json, const DateTimeUTC& value);
    // Throws JsonReadException ("Could not parse ...") with the parsing
    // failure nested when the text is no date-time; a value that is not a
    // string fails with the JSON library's own type error.
    template <class Json>
    static DateTimeUTC Read(const Json& json);
};

extern template void DateTimeUTCJsonConverter::Write(nlohmann::json&, const DateTimeUTC&);
extern template void DateTimeUTCJsonConverter::Write(nlohmann::ordered_json&, const DateTimeUTC&);
extern template DateTimeUTC DateTimeUTCJsonConverter::Read(const nlohmann::json&);
extern template DateTimeUTC DateTimeUTCJsonConverter::Read(const nlohmann::ordered_json&);

}  // namespace Ulzo::EphemerisEngine

template <>
struct nlohmann::adl_serializer<Ulzo::EphemerisEngine::DateTimeUTC> {
    template <class Json>
    static void to_json(Json& json, const Ulzo::EphemerisEngine::DateTimeUTC& value) {
        Ulzo::EphemerisEngine::DateTimeUTCJsonConverter::Write(json, value);
    }
    template <class Json>
    static Ulzo::EphemerisEngine::DateTimeUTC from_json(const Json& json) {
        return Ulzo::EphemerisEngine::DateTimeUTCJsonConverter::Read(json);
    }
};
