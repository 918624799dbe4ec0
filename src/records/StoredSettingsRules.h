#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/Ayanamsa.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::Records {

// The values a study's settings may hold: those the window lets a user
// choose. A file that brings any other is refused as it is read, rather than
// opened to fill a run's grid with values that are not numbers. Each check
// throws InvalidDataException naming whose setting it is, the member and the
// value; `holder` begins the sentence ("The study 'Moon' has", "The default
// settings have").
struct StoredSettingsRules {
    static void CheckLocation(const std::string& holder, const EphemerisEngine::Location& location);
    // Within the span of the data files, 0001-01-01 to 3500-01-01.
    static void CheckDate(const std::string& holder, std::string_view member, EphemerisEngine::LocalDateTime value);
    static void CheckInterval(const std::string& holder, int interval);
    // One of the library's modes or the user's own, whose reference instant
    // lies in the span of the data files and whose value is an angle.
    static void CheckAyanamsa(const std::string& holder, const EphemerisEngine::Ayanamsa& ayanamsa);
    // 0 to 10 places and forms this version knows.
    static void CheckCellFormat(const std::string& holder, const EphemerisEngine::CellFormat& format);
    // Degrees from 0 up to 360, as the Chart tab's entry takes them.
    static void CheckReferenceLines(const std::string& holder, const std::vector<double>& lines);
    // A value this version knows; a newer one may have stored others.
    template <class Enum>
    static void CheckDefined(const std::string& holder, std::string_view member, Enum value) {
        if (!EphemerisEngine::IsDefined(value)) RefuseUnknown(holder, member, static_cast<int32_t>(value));
    }

private:
    [[noreturn]] static void RefuseUnknown(const std::string& holder, std::string_view member, int32_t value);
};

}  // namespace Ulzo::Records
