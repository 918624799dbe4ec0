#pragma once

#include <cstdint>

#include "ephemeris/BodyPosition.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "events/ChannelScan.h"
#include "events/EventQuery.h"

namespace Ulzo::Events {

// The first channel's angle less the second's, and its rate.
Channel SeparationOf(Channel body, Channel other);

// The calculators one work item of a search reads positions from, made on the
// worker that uses them (a topocentric observer is a setting of the worker's
// library state): the study's own frame, the ecliptic of its zodiac (signs
// and lunar phases are ecliptic longitudes whatever the study's plane), and
// the tropical equator for declinations.
class EventFrames {
public:
    explicit EventFrames(const EventQuery& query);
    EventFrames(const EventFrames&) = delete;
    EventFrames& operator=(const EventFrames&) = delete;

    Ulzo::EphemerisEngine::Ephemeris& Study() { return study_; }
    Ulzo::EphemerisEngine::Ephemeris& Ecliptic() { return eclipticIsStudy_ ? study_ : ecliptic_; }
    // How many positions these frames have computed.
    int64_t PositionsComputed() const { return positionsComputed_; }

    Ulzo::EphemerisEngine::BodyPosition Position(Ulzo::EphemerisEngine::Ephemeris& frame, int32_t body,
                                                 double julianDayUt);
    Ulzo::EphemerisEngine::BodyPosition EquatorialPosition(int32_t body, double julianDayUt);

    // A body's longitude (or right ascension) and speed in the frame.
    Channel Longitude(Ulzo::EphemerisEngine::Ephemeris& frame, int32_t body);
    Channel Declination(int32_t body);
    // How far the declination stands beyond the Sun's greatest (the true
    // obliquity of the ecliptic), either side of the equator: above 0 out of bounds.
    Channel BeyondBounds(int32_t body);

private:
    Ulzo::EphemerisEngine::Location observer_;
    Ulzo::EphemerisEngine::Ephemeris study_;
    Ulzo::EphemerisEngine::Ephemeris ecliptic_;
    Ulzo::EphemerisEngine::Ephemeris equatorial_;
    bool eclipticIsStudy_;
    int64_t positionsComputed_ = 0;
};

}  // namespace Ulzo::Events
