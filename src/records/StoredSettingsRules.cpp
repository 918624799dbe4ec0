/*
 * Range checks on stored settings, free of side effects: a value that passes returns quietly, and
 * the first one that fails ends the check with an exception, so later members go unreported.
 * Values outside a range go through Refuse, which states the accepted range. Enum and mode numbers
 * that are not known go through RefuseUnknown, which points to a newer version instead.
 */
#include "records/StoredSettingsRules.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/Exceptions.h"
#include "ephemeris/IsoDateTimeText.h"
#include "ephemeris/DateBounds.h"
#include "library/InvariantNumber.h"

namespace Ulzo::Records {

using EphemerisEngine::DateBounds;
using EphemerisEngine::IsoSecondsText;
using EphemerisEngine::LocalDateTime;
using EphemerisEngine::Location;

namespace {

// Builds one sentence from its parts, for example "The study 'Moon' has Interval 0, which is not
// an interval of 1 or more." The spaces and the full stop are added here, so callers pass neither.
[[noreturn]] void Refuse(const std::string& holder, std::string_view member, const std::string& value,
                         std::string_view expected) {
    throw Core::InvalidDataException(holder + " " + std::string(member) + " " + value + ", which is not " +
                                     std::string(expected) + ".");
}


}  // namespace

void StoredSettingsRules::CheckLocation(const std::string& holder, const Location& location) {
    using Library::InvariantNumber;
    if (!Location::IsValidLatitude(location.Latitude))
        Refuse(holder, "Latitude", InvariantNumber::Format(location.Latitude), "a latitude from -90 to 90");
    if (!Location::IsValidLongitude(location.Longitude))
        Refuse(holder, "Longitude", InvariantNumber::Format(location.Longitude), "a longitude from -180 to 180");
    if (!Location::IsValidHeight(location.Height))
        Refuse(holder, "Height", InvariantNumber::Format(location.Height), "a height from -1000000 to 1000000 feet");
}

void StoredSettingsRules::CheckDate(const std::string& holder, std::string_view member, LocalDateTime value) {
    // The bounds are built once, on the first call. The last one is the start of 3500-01-01, so
    // that instant passes and a minute later is refused. The message spells both dates out and
    // must change along with DateBounds.
    static const LocalDateTime first = EphemerisEngine::MakeLocalDateTime(DateBounds::MinYear, 1, 1);
    static const LocalDateTime last = EphemerisEngine::MakeLocalDateTime(DateBounds::MaxYear, 1, 1);
    if (value < first || value > last) Refuse(holder, member, IsoSecondsText(value), "a date from 0001-01-01 to 3500-01-01");
}

void StoredSettingsRules::CheckInterval(const std::string& holder, int interval) {
    if (interval < 1) Refuse(holder, "Interval", std::to_string(interval), "an interval of 1 or more");
}

void StoredSettingsRules::CheckAyanamsa(const std::string& holder, const EphemerisEngine::Ayanamsa& ayanamsa) {
    using Library::InvariantNumber;
    // The Julian days (universal time) of 0001-01-01 and 3500-01-01.
    constexpr double FirstJulianDay = 1721425.5;
    // Julian days begin at noon, so midnight falls on .5. The two bounds lie 1277983 days apart,
    // the length of 3499 Gregorian years.
    constexpr double LastJulianDay = 2999408.5;
    if (!EphemerisEngine::IsKnownAyanamsaMode(ayanamsa.Mode)) RefuseUnknown(holder, "Ayanamsa", ayanamsa.Mode);
    // The reference day and value are checked for a user-defined mode only; with a library mode
    // they may hold anything.
    if (!ayanamsa.IsUserDefined()) return;
    const double day = ayanamsa.ReferenceJulianDayUt;
    // Written as a negated "within" so that NaN is refused: it fails both comparisons, whereas
    // "below or above" would let it through. The angle below is tested the same way.
    if (!(day >= FirstJulianDay && day <= LastJulianDay))
        Refuse(holder, "ReferenceJulianDay", InvariantNumber::Format(day),
               "a Julian day from 1721425.5 to 2999408.5 (0001-01-01 to 3500-01-01)");
    if (!(std::abs(ayanamsa.ReferenceValue) <= 360))
        Refuse(holder, "ReferenceValue", InvariantNumber::Format(ayanamsa.ReferenceValue),
               "an angle from -360 to 360 degrees");
}

void StoredSettingsRules::CheckCellFormat(const std::string& holder, const EphemerisEngine::CellFormat& format) {
    using EphemerisEngine::CellFormat;
    if (format.Decimals < 0 || format.Decimals > CellFormat::MaxDecimals)
        Refuse(holder, "Decimals", std::to_string(format.Decimals), "a number of decimal places from 0 to 10");
    CheckDefined(holder, "Angles", format.Angles);
    CheckDefined(holder, "RightAscension", format.RightAscension);
    CheckDefined(holder, "Distance", format.Distance);
}

void StoredSettingsRules::CheckReferenceLines(const std::string& holder, const std::vector<double>& lines) {
    for (const double line : lines) {
        // NaN is neither below 0 nor at least 360, so it needs the isfinite test. 0 and 359.9
        // pass, while 360 is refused because it is the same direction as 0. An empty list passes.
        if (!std::isfinite(line) || line < 0 || line >= 360)
            Refuse(holder, "ChartReferenceLines", Library::InvariantNumber::Format(line),
                   "a number of degrees from 0 up to 360");
    }
}

void StoredSettingsRules::RefuseUnknown(const std::string& holder, std::string_view member, int32_t value) {
    throw Core::InvalidDataException(holder + " " + std::string(member) + " " + std::to_string(value) +
                                     ", which this version does not recognise. "
                                     "The file may have been saved by a newer version.");
}

}  // namespace Ulzo::Records
