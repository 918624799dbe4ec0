#pragma once

#include <string_view>

#include "ephemeris/Ayanamsa.h"
#include "ephemeris/LocalDateTime.h"

namespace Ulzo::Records {

class EphemeridesStudy;

// The Julian day (universal time) of a wall-clock time in a zone.
double JulianDayUtOf(EphemerisEngine::LocalDateTime clock, std::string_view timeZoneId);
// The Julian day of a study's first instant, read in its location's zone
// (UTC without a location).
double StartJulianDayUt(const EphemeridesStudy& study);
// An ayanamsa in degrees at a Julian day of universal time.
double AyanamsaDegreesAt(const EphemerisEngine::Ayanamsa& ayanamsa, double julianDayUt);
// The study's ayanamsa at its first instant: what the settings panel shows
// beside the choice and the export header states.
double AyanamsaDegreesAtStart(const EphemeridesStudy& study);

}  // namespace Ulzo::Records
