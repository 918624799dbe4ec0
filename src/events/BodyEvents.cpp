/*
 * Finds one body's stations, sign ingresses, declination zeros and out-of-bounds moments by
 * scanning channels for turns and level crossings. Stations, and ingresses when the study is in
 * the ecliptic, come from a single scan of the longitude channel handed in; the rest each scan a
 * channel of their own over the same grid. Each hit inside the query's dates is completed with the
 * body's position at that instant. The events come out grouped by kind, not sorted by time, and
 * the tick count must follow the same conditions as the search.
 */
#include "events/BodyEvents.h"

#include <algorithm>
#include <functional>

namespace Ulzo::Events {

using Ulzo::EphemerisEngine::BodyPosition;
using Ulzo::EphemerisEngine::Ephemeris;

namespace {

LevelSet SignBoundaries() {
    LevelSet levels{{}, 360};
    // The index of a base is also the sign's number, which AddIngresses relies on: base 3 is 90
    // degrees, where sign 3 begins. The period of 360 lets the boundaries match unwrapped
    // longitudes past a full circle, so base 0 is also met at 360 and 720.
    for (int sign = 0; sign < 12; ++sign) levels.Bases.push_back(30.0 * sign);
    return levels;
}

// Signs are ecliptic: a study in the equator reads them in a pass of their own.
bool IngressesNeedOwnPass(const EventQuery& query) {
    return query.Ingresses && query.Plane != Ulzo::EphemerisEngine::ReferencePlane::Ecliptic;
}

// A body that never leaves the ecliptic (the Sun, the lunar nodes, the Earth
// seen from the Sun) meets the Sun's greatest declination only by touching it
// at the solstice points, within rounding: grazes, not events.
bool CanGoOutOfBounds(int32_t body) { return body != 0 && body != 10 && body != 11 && body != 14; }

Event BodyEvent(EventKind kind, int32_t body, double julianDayUt, const BodyPosition& position) {
    Event event;
    event.JulianDayUt = julianDayUt;
    event.Kind = kind;
    event.Body = body;
    event.Position = position.Longitude;
    event.Speed = position.LongitudeSpeed;
    return event;
}

// Serves one search of one body. It keeps references to the query, frames, channel, grid and tick,
// so these must outlive it, and Run moves the collected events out, so it is to be called once.
class BodySearch {
public:
    BodySearch(const EventQuery& query, int32_t body, EventFrames& frames, const Channel& longitude,
               const ScanGrid& grid, const ChannelScan::Tick& tick)
        : query_(query), body_(body), frames_(frames), longitude_(longitude), grid_(grid), tick_(tick) {}

    std::vector<Event> Run() {
        std::vector<ChannelTurn> turns;
        std::vector<LevelCrossing> crossings;
        // Ingresses are read either from this scan or from the separate ecliptic pass below, never
        // from both, so no crossing is listed twice.
        const bool ingressesHere = query_.Ingresses && !IngressesNeedOwnPass(query_);
        if (query_.Stations || ingressesHere) {
            // Read from samples already taken: no tick.
            ChannelScan(longitude_, true, grid_)
                .Run(ingressesHere ? SignBoundaries() : LevelSet{}, ingressesHere ? &crossings : nullptr,
                     query_.Stations ? &turns : nullptr);
        }
        // This pass reads ecliptic longitudes instead of the study's channel and does tick, which
        // is why BodyEventTicks counts it.
        if (IngressesNeedOwnPass(query_))
            Scan(frames_.Longitude(frames_.Ecliptic(), body_), true, SignBoundaries(), &crossings, nullptr);
        AddIngresses(crossings);
        AddStations(turns);
        if (query_.DeclinationZero) AddDeclinationZeros();
        if (query_.OutOfBounds && CanGoOutOfBounds(body_)) AddOutOfBounds();
        return std::move(events_);
    }

private:
    void Scan(const Channel& channel, bool angular, const LevelSet& levels, std::vector<LevelCrossing>* crossings,
              std::vector<ChannelTurn>* turns) {
        ChannelScan(channel, angular, grid_, tick_).Run(levels, crossings, turns);
    }

    bool InDates(double julianDayUt) const {
        // The end is excluded although a scan can report an instant at the very end of its grid,
        // so adjoining date ranges do not both list the same instant.
        return julianDayUt >= query_.StartJulianDayUt && julianDayUt < query_.EndJulianDayUt;
    }

    void AddIngresses(const std::vector<LevelCrossing>& crossings) {
        for (const LevelCrossing& crossing : crossings) {
            if (!InDates(crossing.JulianDayUt)) continue;
            Event event = BodyEvent(EventKind::Ingress, body_, crossing.JulianDayUt,
                                    frames_.Position(frames_.Ecliptic(), body_, crossing.JulianDayUt));
            // Falling back across a boundary re-enters the sign before it.
            const int boundary = static_cast<int>(crossing.Base);
            // Rising over boundary 3 (90 degrees) enters sign 3; falling over it enters (3 + 11) %
            // 12 = 2. Adding 11 rather than subtracting 1 keeps boundary 0 from going negative:
            // falling there gives sign 11.
            event.Sign = crossing.Rising ? boundary : (boundary + 11) % 12;
            events_.push_back(event);
        }
    }

    void AddStations(const std::vector<ChannelTurn>& turns) {
        for (const ChannelTurn& turn : turns) {
            if (!InDates(turn.JulianDayUt)) continue;
            // A station is a turn of the study's own longitude channel, so its position is read in
            // the study's frame, whereas an ingress takes the ecliptic one.
            Event event = BodyEvent(EventKind::Station, body_, turn.JulianDayUt,
                                    frames_.Position(frames_.Study(), body_, turn.JulianDayUt));
            event.Motion = turn.ToFalling ? StationMotion::Retrograde : StationMotion::Direct;
            events_.push_back(event);
        }
    }

    void AddDeclinationZeros() {
        AddDeclinationCrossings(EventKind::DeclinationZero, frames_.Declination(body_),
                                [](Event& event, const LevelCrossing& crossing) {
                                    event.Side = crossing.Rising ? DeclinationSide::North : DeclinationSide::South;
                                });
    }

    void AddOutOfBounds() {
        AddDeclinationCrossings(
            EventKind::OutOfBounds, frames_.BeyondBounds(body_), [](Event& event, const LevelCrossing& crossing) {
                // Rising through 0 in this channel means passing the bound outward, on either side
                // of the equator. The direction therefore cannot tell north from south, and the
                // side is taken from the sign of the declination.
                event.Moment = crossing.Rising ? AspectMoment::Enter : AspectMoment::Leave;
                event.Side = event.Declination < 0 ? DeclinationSide::South : DeclinationSide::North;
            });
    }

    // The instants `channel` crosses 0, as events of `kind` that `mark` completes.
    void AddDeclinationCrossings(EventKind kind, const Channel& channel,
                                 const std::function<void(Event&, const LevelCrossing&)>& mark) {
        std::vector<LevelCrossing> crossings;
        // Declination is no wrapping angle, so the scan is not angular and the period of 0 leaves
        // a single level at 0.
        Scan(channel, false, LevelSet{{0}, 0}, &crossings, nullptr);
        for (const LevelCrossing& crossing : crossings) {
            if (!InDates(crossing.JulianDayUt)) continue;
            Event event = DeclinationEvent(kind, crossing.JulianDayUt);
            // The mark runs after the declination is filled in, because the out-of-bounds mark
            // reads it.
            mark(event, crossing);
            events_.push_back(event);
        }
    }

    Event DeclinationEvent(EventKind kind, double julianDayUt) {
        // Longitude and speed come from the ecliptic position, while declination and its rate are
        // the latitude and latitude speed of the equatorial one.
        Event event = BodyEvent(kind, body_, julianDayUt, frames_.Position(frames_.Ecliptic(), body_, julianDayUt));
        const BodyPosition equatorial = frames_.EquatorialPosition(body_, julianDayUt);
        event.Declination = equatorial.Latitude;
        event.DeclinationSpeed = equatorial.LatitudeSpeed;
        return event;
    }

    const EventQuery& query_;
    const int32_t body_;
    EventFrames& frames_;
    const Channel& longitude_;
    const ScanGrid& grid_;
    const ChannelScan::Tick& tick_;
    std::vector<Event> events_;
};

}  // namespace

int64_t BodyEventTicks(const EventQuery& query, int32_t body, const ScanGrid& grid) {
    // Each pass ticks once per grid interval, so these conditions must match those in Run or the
    // progress total will be off. For body 0 in an equatorial study with all searches on, the
    // passes are 1 + 1 + 0 = 2, and a grid of 30 intervals gives 60 ticks. The scan for stations
    // is not counted, since it does not tick.
    const int passes = int(IngressesNeedOwnPass(query)) + int(query.DeclinationZero) +
                       int(query.OutOfBounds && CanGoOutOfBounds(body));
    return passes * grid.Intervals();
}

std::vector<Event> FindBodyEvents(const EventQuery& query, int32_t body, EventFrames& frames, const Channel& longitude,
                                  const ScanGrid& grid, const ChannelScan::Tick& tick) {
    return BodySearch(query, body, frames, longitude, grid, tick).Run();
}

}  // namespace Ulzo::Events
