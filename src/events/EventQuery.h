#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ephemeris/Ayanamsa.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::Records {
class EphemeridesStudy;
}

namespace Ulzo::Events {

// The aspect angles on offer, in degrees.
inline constexpr double AvailableAspectAngles[] = {0, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180};

// Which events to look for, whatever the frame: what the user picks on a
// study's Events tab.
struct EventKinds {
    bool Stations = true;
    // The pre- and post-shadow dates of each retrograde span.
    bool Shadows = false;
    bool Ingresses = true;
    bool Aspects = true;
    bool LunarPhases = true;
    bool DeclinationZero = false;
    bool OutOfBounds = false;
    // A subset of AvailableAspectAngles, ascending.
    std::vector<double> AspectAngles = {0, 60, 90, 120, 180};
    // Degrees either side of exact; 0 reports the exact instants alone.
    double Orb = 0;

    bool operator==(const EventKinds&) const = default;
    bool IsDefault() const { return *this == EventKinds{}; }
};

// What to look for, and in which frame: a study's settings as the search
// needs them.
struct EventQuery : EventKinds {
    std::vector<int32_t> Bodies;
    Ulzo::EphemerisEngine::CoordinateOrigin Origin = Ulzo::EphemerisEngine::CoordinateOrigin::Geocentric;
    // The observer of a topocentric search; unused otherwise.
    std::optional<Ulzo::EphemerisEngine::Location> Observer;
    Ulzo::EphemerisEngine::ZodiacSystem Zodiac = Ulzo::EphemerisEngine::ZodiacSystem::Tropical;
    Ulzo::EphemerisEngine::Ayanamsa Ayanamsa;
    Ulzo::EphemerisEngine::ReferencePlane Plane = Ulzo::EphemerisEngine::ReferencePlane::Ecliptic;
    // Universal time; events at or after the end are not reported.
    double StartJulianDayUt = 0;
    double EndJulianDayUt = 0;
    // Multiplies every body's scan step; below 1 scans finer (tests halve it
    // to show that no event hides between two samples).
    double ScanStepScale = 1;

    // The kinds' comparison would ignore the frame.
    bool operator==(const EventQuery&) const = delete;
};

// Throws ArgumentException naming what is wrong.
void Validate(const EventQuery& query);

// A query over a study's bodies, frame and dates (its first instant to its
// end, read on the study's time scale: its location's zone unless it chose
// another), with the default choice of events.
// Throws InvalidOperationException when the study has no location.
EventQuery QueryForStudy(const Ulzo::Records::EphemeridesStudy& study);

}  // namespace Ulzo::Events
