#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Ulzo::Events {

// RetrogradeSpan is never among a search's events, which reports its spans
// apart (EventResult::RetrogradeSpans): a list shows each span as a row of
// that kind beside the events.
enum class EventKind : int32_t { Station, Ingress, Aspect, LunarPhase, DeclinationZero, OutOfBounds, RetrogradeSpan };
// The motion a station begins.
enum class StationMotion : int32_t { Retrograde, Direct };
// An aspect's exact instant, or where its orb is entered or left; out of
// bounds uses Enter and Leave as well.
enum class AspectMoment : int32_t { Exact, Enter, Leave };
enum class LunarPhase : int32_t { New, FirstQuarter, Full, LastQuarter };
// Declination zero: the side the body moves into. Out of bounds: the side
// of the bound.
enum class DeclinationSide : int32_t { North, South };

inline constexpr int32_t NoBody = -1;

// One event. The fields after Kind apply to the kinds their comments name and
// keep their defaults otherwise, so a list of events is one flat table.
struct Event {
    double JulianDayUt = 0;
    EventKind Kind = EventKind::Station;
    int32_t Body = 0;
    // The second body of an aspect, or the Sun of a lunar phase (whose Body is the Moon).
    int32_t OtherBody = NoBody;

    StationMotion Motion = StationMotion::Direct;  // Station
    int Sign = 0;                                  // Ingress: 0 Aries ... 11 Pisces
    double Angle = 0;                              // Aspect: 0 to 180 degrees
    // Aspect and LunarPhase: Body's longitude less OtherBody's at the exact
    // instant, 0 to 360, so a waxing square (90) reads apart from a waning one (270).
    double Separation = 0;
    AspectMoment Moment = AspectMoment::Exact;      // Aspect, OutOfBounds
    LunarPhase Phase = LunarPhase::New;             // LunarPhase
    DeclinationSide Side = DeclinationSide::North;  // DeclinationZero, OutOfBounds

    // Body's longitude (right ascension for stations and aspects of an
    // equatorial study) and its speed in degrees a day, in the frame the
    // event is found in; OtherBody's likewise for pairs.
    double Position = 0;
    double Speed = 0;
    double OtherPosition = 0;
    double OtherSpeed = 0;
    // DeclinationZero and OutOfBounds: the declination and its daily speed.
    double Declination = 0;
    double DeclinationSpeed = 0;

    // RetrogradeSpan: JulianDayUt and Position are the retrograde station's,
    // these the direct station's instant and the span's shadow dates.
    double EndJulianDayUt = 0;
    std::optional<double> PreShadowJulianDayUt;
    std::optional<double> PostShadowJulianDayUt;
};

// From a retrograde station to the direct one that ends it. The shadow
// dates, when asked for, are where the longitude first reaches the direct
// station's value before the span and where it last leaves the retrograde
// station's value after it; they may lie outside the searched dates.
struct RetrogradeSpan {
    int32_t Body = 0;
    double RetrogradeJulianDayUt = 0;
    double DirectJulianDayUt = 0;
    double RetrogradePosition = 0;
    double DirectPosition = 0;
    std::optional<double> PreShadowJulianDayUt;
    std::optional<double> PostShadowJulianDayUt;
};

struct EventResult {
    // In time order; events of one instant by body, other body and kind.
    std::vector<Event> Events;
    // Spans whose both stations fall within the dates, in time order.
    std::vector<RetrogradeSpan> RetrogradeSpans;
    // How many positions the search asked the calculator for: what it cost.
    int64_t PositionsComputed = 0;
};

// The order of EventResult::Events.
bool ComesBefore(const Event& a, const Event& b);

}  // namespace Ulzo::Events
