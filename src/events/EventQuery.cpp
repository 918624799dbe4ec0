#include "events/EventQuery.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Exceptions.h"
#include "ephemeris/DateTimeUTC.h"
#include "records/ScaleSteps.h"
#include "records/Studies.h"

namespace Ulzo::Events {

using Ulzo::Core::ArgumentException;
using namespace Ulzo::EphemerisEngine;

namespace {

bool IsAvailableAngle(double angle) {
    return std::find(std::begin(AvailableAspectAngles), std::end(AvailableAspectAngles), angle) !=
           std::end(AvailableAspectAngles);
}

// Universal time of a reading of the study's clock: the location's zone,
// civil UTC, or the calendar of a uniform scale.
double UniversalDayOf(LocalDateTime clock, const Location& location, TimeScale scale) {
    using Ulzo::Records::ScaleSteps;
    if (ScaleSteps::Applies(scale)) return ScaleSteps::UniversalDayOf(ScaleSteps::JulianDayOf(clock), scale);
    return DateTimeUTC(clock, scale == TimeScale::Utc ? std::string("Etc/UTC") : location.TimeZoneId).JulianDayNbr();
}

}  // namespace

void Validate(const EventQuery& query) {
    if (!(query.StartJulianDayUt < query.EndJulianDayUt))
        throw ArgumentException("The events' end must come after their start.");
    if (query.Origin == CoordinateOrigin::Topocentric && !query.Observer)
        throw ArgumentException("A topocentric search needs an observer.");
    for (auto body = query.Bodies.begin(); body != query.Bodies.end(); ++body) {
        if (std::find(body + 1, query.Bodies.end(), *body) != query.Bodies.end())
            throw ArgumentException("Body " + std::to_string(*body) + " is listed twice.");
    }
    for (const double angle : query.AspectAngles) {
        if (!IsAvailableAngle(angle))
            throw ArgumentException("An aspect of " + std::to_string(angle) + " degrees is not on offer.");
    }
    // Orbs reaching half the smallest gap between levels would let the
    // entries of neighbouring levels pass for one another.
    if (!(query.Orb >= 0 && query.Orb <= 15)) throw ArgumentException("The orb must be 0 to 15 degrees.");
    if (!(query.ScanStepScale > 0 && query.ScanStepScale <= 1))
        throw ArgumentException("The scan step scale must be above 0 and at most 1.");
}

EventQuery QueryForStudy(const Ulzo::Records::EphemeridesStudy& study) {
    const Location& location = study.RequireLocation();
    EventQuery query;
    for (const Body& body : study.Bodies) query.Bodies.push_back(body.Nbr());
    query.Origin = study.CoordinateOrigin();
    query.Observer = location;
    query.Zodiac = study.ZodiacSystem;
    query.Ayanamsa = study.Ayanamsa;
    query.Plane = study.ReferencePlane;
    query.StartJulianDayUt = UniversalDayOf(study.FirstInstant(), location, study.TimeScale);
    query.EndJulianDayUt = UniversalDayOf(study.EndDateTime, location, study.TimeScale);
    // Lunar phases need the Sun, which a heliocentric study does not see.
    query.LunarPhases = query.Origin != CoordinateOrigin::Heliocentric;
    return query;
}

}  // namespace Ulzo::Events
