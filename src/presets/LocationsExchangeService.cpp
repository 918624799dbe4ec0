/*
 * Turns the split fields of a CSV line into a location and a location back into a line. Names and
 * numbers have their quotes stripped first, and the time zone is worked out from the coordinates,
 * as the line carries none. A number that can't be parsed throws, while a blank name or an
 * unusable position gives null.
 */
#include "presets/LocationsExchangeService.h"

#include "core/Exceptions.h"
#include "library/InvariantNumber.h"
#include "presets/CsvFormat.h"
#include "timezone/TimeZoneLookup.h"

namespace Ulzo::Presets {

using EphemerisEngine::Location;
using Library::InvariantNumber;

namespace {

// Strips quotes just as ParseCoordinate does, so a field that passes here parses there too.
bool IsNumeric(std::string_view field) {
    double ignored;
    return InvariantNumber::TryParse(CsvFormat::StripQuotes(field), ignored);
}

double ParseCoordinate(std::string_view field, std::string_view label) {
    double value;
    if (!InvariantNumber::TryParse(CsvFormat::StripQuotes(field), value))
        throw Core::FormatException("Unable to parse " + std::string(label) + ": " + std::string(field));
    return value;
}

// Comparisons with not-a-number are false, so it fails the range test.
bool IsLocatable(double latitude, double longitude, double height) {
    return Location::IsValidLatitude(latitude) && Location::IsValidLongitude(longitude) &&
           Location::IsValidHeight(height);
}

}  // namespace

bool LocationsExchangeService::TypedFieldParses(std::size_t, std::string_view field) const { return IsNumeric(field); }

std::shared_ptr<Location> LocationsExchangeService::ParseFields(const std::vector<std::string>& fields) const {
    std::string name = CsvFormat::StripQuotes(fields[0]);
    // Tested before the numbers, so a nameless line is skipped even when its latitude is
    // unreadable text.
    if (CsvFormat::IsBlank(name)) return nullptr;
    const double latitude = ParseCoordinate(fields[1], "latitude");
    const double longitude = ParseCoordinate(fields[2], "longitude");
    const double height = ParseCoordinate(fields[3], "height");
    // A latitude of 95 parses but lies outside the range and gives null here; "abc" has already
    // thrown above.
    if (!IsLocatable(latitude, longitude, height)) return nullptr;
    return std::make_shared<Location>(std::move(name),
                                      Ulzo::TimeZone::TimeZoneLookup::GetTimeZoneId(latitude, longitude), latitude,
                                      longitude, height);
}

// Keeps the column order that ParseFields reads by index.
std::string LocationsExchangeService::FormatFields(const Location& location) const {
    return CsvFormat::QuoteField(location.Name) + "," + InvariantNumber::Format(location.Latitude) + "," +
           InvariantNumber::Format(location.Longitude) + "," + InvariantNumber::Format(location.Height);
}

}  // namespace Ulzo::Presets
