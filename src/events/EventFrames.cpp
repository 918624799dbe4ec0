#include "events/EventFrames.h"

#include <cmath>

#include "ephemeris/ZodiacMath.h"

namespace Ulzo::Events {

using namespace Ulzo::EphemerisEngine;

namespace {

Location ObserverOf(const EventQuery& query) {
    // Only a topocentric frame reads the observer; the others need a place to pass.
    return query.Observer ? *query.Observer : Location("", "UTC", 0, 0, 0);
}

}  // namespace

Channel SeparationOf(Channel body, Channel other) {
    return [body = std::move(body), other = std::move(other)](double t) {
        const Reading a = body(t);
        const Reading b = other(t);
        return Reading{ZodiacMath::Norm360(a.Value - b.Value), a.Rate - b.Rate};
    };
}

EventFrames::EventFrames(const EventQuery& query)
    : observer_(ObserverOf(query)),
      study_(query.Zodiac, query.Origin, query.Plane, query.Ayanamsa),
      ecliptic_(query.Zodiac, query.Origin, ReferencePlane::Ecliptic, query.Ayanamsa),
      equatorial_(ZodiacSystem::Tropical, query.Origin, ReferencePlane::Equatorial),
      eclipticIsStudy_(query.Plane == ReferencePlane::Ecliptic) {
    if (query.Origin == CoordinateOrigin::Topocentric) study_.SetTopocentricLocation(observer_);
}

BodyPosition EventFrames::Position(Ephemeris& frame, int32_t body, double julianDayUt) {
    ++positionsComputed_;
    return frame.GetBodyPos(body, julianDayUt, observer_);
}

BodyPosition EventFrames::EquatorialPosition(int32_t body, double julianDayUt) {
    return Position(equatorial_, body, julianDayUt);
}

Channel EventFrames::Longitude(Ephemeris& frame, int32_t body) {
    return [this, &frame, body](double t) {
        const BodyPosition p = Position(frame, body, t);
        return Reading{p.Longitude, p.LongitudeSpeed};
    };
}

Channel EventFrames::Declination(int32_t body) {
    return [this, body](double t) {
        const BodyPosition p = EquatorialPosition(body, t);
        return Reading{p.Latitude, p.LatitudeSpeed};
    };
}

Channel EventFrames::BeyondBounds(int32_t body) {
    // |declination| turns at the equator, where it is far from any bound;
    // the obliquity's own change, under a second of arc a year, is left out
    // of the rate, which only has to have the right sign.
    return [this, body](double t) {
        const BodyPosition p = EquatorialPosition(body, t);
        const double side = p.Latitude < 0 ? -1 : 1;
        return Reading{side * p.Latitude - equatorial_.GetTrueObliquity(t), side * p.LatitudeSpeed};
    };
}

}  // namespace Ulzo::Events
