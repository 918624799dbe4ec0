/*
 * Computes a study's ayanamsa at its first instant: the local clock time becomes a Julian day
 * through the location's time zone, and an ephemeris built for that ayanamsa is asked for its
 * value on that day.
 */
#include "records/AyanamsaAtStart.h"

#include <string>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "records/Studies.h"

namespace Ulzo::Records {

using namespace Ulzo::EphemerisEngine;

double JulianDayUtOf(LocalDateTime clock, std::string_view timeZoneId) {
    return DateTimeUTC(clock, timeZoneId).JulianDayNbr();
}

double StartJulianDayUt(const EphemeridesStudy& study) {
    return JulianDayUtOf(study.FirstInstant(), study.Location ? study.Location->TimeZoneId : "Etc/UTC");
}

double AyanamsaDegreesAt(const Ayanamsa& ayanamsa, double julianDayUt) {
    // The ayanamsa is an arc of the ecliptic: the origin and plane do not change it.
    Ephemeris ephemeris = EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric,
                                                  ReferencePlane::Ecliptic, ayanamsa);
    // The ephemeris is built anew on each call and dropped afterwards, so repeated calls repeat
    // that work.
    return ephemeris.GetAyanamsa(julianDayUt);
}

double AyanamsaDegreesAtStart(const EphemeridesStudy& study) {
    return AyanamsaDegreesAt(study.Ayanamsa, StartJulianDayUt(study));
}

}  // namespace Ulzo::Records
