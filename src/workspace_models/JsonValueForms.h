#pragma once

#include <string>
#include <string_view>

#include "ephemeris/LocalDateTime.h"

namespace Ulzo::WorkspaceModels {

// The text forms the application's JSON files give to dates, times of day and
// identifiers. Each parser throws Ulzo::Services::JsonException naming
// the member for text that is not of its form.
struct JsonValueForms {
    // "2024-03-05T00:00:00", with ".fffffff" (trailing zeros dropped) only
    // for a fraction of a second. The values carry no zone, so none is written.
    static std::string FormatDateTime(Ulzo::EphemerisEngine::LocalDateTime value);
    // ISO 8601 extended form: a date, optionally "THH:mm", ":ss" and 1 to 7
    // fraction digits, optionally a zone ("Z" or ±hh:mm). A zone is accepted
    // and dropped: the wall-clock fields are kept as written.
    static Ulzo::EphemerisEngine::LocalDateTime ParseDateTime(std::string_view text, std::string_view member);

    // "[-][d.]hh:mm:ss[.fffffff]", seven fraction digits when there is a fraction.
    static std::string FormatTimeSpan(Ulzo::EphemerisEngine::Ticks value);
    static Ulzo::EphemerisEngine::Ticks ParseTimeSpan(std::string_view text, std::string_view member);

    // 36 characters, hexadecimal groups 8-4-4-4-12; upper-case digits are
    // accepted and returned in lower case, the written form.
    static std::string ParseGuid(std::string_view text, std::string_view member);
};

}  // namespace Ulzo::WorkspaceModels
