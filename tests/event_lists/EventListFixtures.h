#pragma once

#include <vector>

#include "core/Culture.h"
#include "ephemeris/DateTimeUTC.h"
#include "event_lists/EventCells.h"
#include "events/Event.h"

// Small hand-made lists of events, with instants half a second past a whole
// second so that no rounding of the conversion moves the second shown.
namespace EventListFixtures {

inline double Instant(int year, int month, int day, int hour, int minute, int second) {
    return Ulzo::EphemerisEngine::DateTimeUTC(year, month, day, hour, minute, second + 0.5).JulianDayNbr();
}

inline Ulzo::Events::Event Made(double jd, Ulzo::Events::EventKind kind, int body, double position, double speed) {
    Ulzo::Events::Event event;
    event.JulianDayUt = jd;
    event.Kind = kind;
    event.Body = body;
    event.Position = position;
    event.Speed = speed;
    return event;
}

inline Ulzo::Events::Event Station(double jd, int body, Ulzo::Events::StationMotion motion, double position) {
    Ulzo::Events::Event event = Made(jd, Ulzo::Events::EventKind::Station, body, position, 0);
    event.Motion = motion;
    return event;
}

inline Ulzo::Events::Event Ingress(double jd, int body, int sign, double speed) {
    Ulzo::Events::Event event = Made(jd, Ulzo::Events::EventKind::Ingress, body, sign * 30.0, speed);
    event.Sign = sign;
    return event;
}

inline Ulzo::Events::Event Aspect(double jd, int body, int other, double angle, Ulzo::Events::AspectMoment moment,
                                  double position, double speed) {
    Ulzo::Events::Event event = Made(jd, Ulzo::Events::EventKind::Aspect, body, position, speed);
    event.OtherBody = other;
    event.Angle = angle;
    event.Moment = moment;
    return event;
}

// A short list in time order around a change of year: the Sun enters
// Capricorn, the Moon squares Mars, Mercury stations, Mars enters Capricorn.
inline std::vector<Ulzo::Events::Event> NewYearList() {
    using Ulzo::Events::AspectMoment;
    using Ulzo::Events::StationMotion;
    return {
        Ingress(Instant(2023, 12, 22, 3, 27, 19), 0, 9, 1.01893),
        Aspect(Instant(2023, 12, 31, 22, 10, 5), 1, 4, 90, AspectMoment::Exact, 171.2345678, 12.75),
        Station(Instant(2024, 1, 1, 3, 8, 44), 2, StationMotion::Direct, 262.0833333),
        Ingress(Instant(2024, 1, 4, 14, 58, 2), 4, 9, 0.7534),
    };
}

inline Ulzo::EventLists::EventListSettings InZone(const char* timeZoneId) {
    Ulzo::EventLists::EventListSettings settings;
    settings.TimeZoneId = timeZoneId;
    return settings;
}

// Dates read as the invariant culture writes them, whatever the machine's locale.
class InvariantCulture {
public:
    InvariantCulture() : previous_(*Ulzo::Core::Culture::Current()) {
        Ulzo::Core::Culture::SetCurrent(Ulzo::Core::Culture::Invariant());
    }
    ~InvariantCulture() { Ulzo::Core::Culture::SetCurrent(previous_); }

private:
    Ulzo::Core::Culture previous_;
};

}  // namespace EventListFixtures
