/*
 * Stores a date-time in JSON as its text and reads it back through DateTimeUTC::Parse, turning the
 * three expected kinds of parsing failure into one JsonReadException that carries the original.
 */
#include "ephemeris/DateTimeUTCJsonConverter.h"

#include <exception>
#include <string>

#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/JsonReadException.h"

namespace Ulzo::EphemerisEngine {
namespace {

// Called inside a handler, so the parsing failure becomes the nested one.
[[noreturn]] void ThrowUnparsable(const std::string& text) {
    std::throw_with_nested(JsonReadException("Could not parse \"" + text + "\" as a DateTimeUTC timestamp."));
}

}  // namespace

template <class Json>
void DateTimeUTCJsonConverter::Write(Json& json, const DateTimeUTC& value) {
    json = value.ToString();
}

template <class Json>
DateTimeUTC DateTimeUTCJsonConverter::Read(const Json& json) {
    // A null becomes empty text and goes through Parse like a string, whereas other non-strings
    // throw here, outside the try, and so keep the library's type error.
    const std::string text = json.is_null() ? std::string() : json.template get<std::string>();
    try {
        return DateTimeUTC::Parse(text);
    } catch (const Core::ArgumentException&) {
        ThrowUnparsable(text);
    } catch (const FormatException&) {
        ThrowUnparsable(text);
    } catch (const SwissEphemerisTimeException&) {
        ThrowUnparsable(text);
    }
}

// The template bodies live in this file and the header declares these instantiations extern, so
// another JSON type needs its own pair here.
template void DateTimeUTCJsonConverter::Write(nlohmann::json&, const DateTimeUTC&);
template void DateTimeUTCJsonConverter::Write(nlohmann::ordered_json&, const DateTimeUTC&);
template DateTimeUTC DateTimeUTCJsonConverter::Read(const nlohmann::json&);
template DateTimeUTC DateTimeUTCJsonConverter::Read(const nlohmann::ordered_json&);

}  // namespace Ulzo::EphemerisEngine
