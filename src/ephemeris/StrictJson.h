#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ephemeris/JsonReadException.h"

namespace Ulzo::EphemerisEngine {

// Reads a JSON integer that fits 32 bits. Unlike the JSON library's own
// conversion it refuses fractions (2.5 would become 2), strings and values
// that would wrap around.
template <class Json>
int32_t ReadInt32(const Json& value, std::string_view member) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.template get<typename Json::number_unsigned_t>();
        if (number <= static_cast<typename Json::number_unsigned_t>(kMax)) return static_cast<int32_t>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.template get<typename Json::number_integer_t>();
        if (number >= kMin && number <= kMax) return static_cast<int32_t>(number);
    }
    throw JsonReadException("The JSON value " + value.dump() + " of \"" + std::string(member) +
                            "\" is not a 32-bit integer.");
}

}  // namespace Ulzo::EphemerisEngine
