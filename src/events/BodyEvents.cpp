#include "events/BodyEvents.h"

#include <algorithm>

#include "events/RetrogradeSpans.h"

namespace Ulzo::Events {

using Vantel::SwissEphemeris::BodyPosition;
using Vantel::SwissEphemeris::Ephemeris;

namespace {

LevelSet SignBoundaries() {
    LevelSet levels{{}, 360};
    for (int sign = 0; sign < 12; ++sign) levels.Bases.push_back(30.0 * sign);
    return levels;
}

bool WantsLongitudePass(const EventQuery& query) { return query.Stations || query.Ingresses; }

// Stations and ingresses share one pass when both are read in the ecliptic.
bool SharesLongitudePass(const EventQuery& query) {
    return query.Plane == Vantel::SwissEphemeris::ReferencePlane::Ecliptic;
}

Event BodyEvent(EventKind kind, int32_t body, double julianDayUt, const BodyPosition& position) {
    Event event;
    event.JulianDayUt = julianDayUt;
    event.Kind = kind;
    event.Body = body;
    event.Position = position.Longitude;
    event.Speed = position.LongitudeSpeed;
    return event;
}

class BodySearch {
public:
    BodySearch(const EventQuery& query, int32_t body, EventFrames& frames, const ScanGrid& grid,
               const ChannelScan::Tick& tick)
        : query_(query), body_(body), frames_(frames), grid_(grid), tick_(tick) {}

    BodyEventsPart Run() {
        std::vector<ChannelTurn> turns;
        if (WantsLongitudePass(query_) && SharesLongitudePass(query_)) {
            std::vector<LevelCrossing> crossings;
            Scan(frames_.Longitude(frames_.Study(), body_), true, query_.Ingresses ? SignBoundaries() : LevelSet{},
                 query_.Ingresses ? &crossings : nullptr, query_.Stations ? &turns : nullptr);
            AddIngresses(crossings);
        } else {
            if (query_.Stations) Scan(frames_.Longitude(frames_.Study(), body_), true, {}, nullptr, &turns);
            if (query_.Ingresses) {
                std::vector<LevelCrossing> crossings;
                Scan(frames_.Longitude(frames_.Ecliptic(), body_), true, SignBoundaries(), &crossings, nullptr);
                AddIngresses(crossings);
            }
        }
        AddStations(turns);
        if (query_.DeclinationZero) AddDeclinationZeros();
        if (query_.OutOfBounds) AddOutOfBounds();
        return std::move(part_);
    }

private:
    void Scan(const Channel& channel, bool angular, const LevelSet& levels, std::vector<LevelCrossing>* crossings,
              std::vector<ChannelTurn>* turns) {
        ChannelScan(channel, angular, grid_, tick_).Run(levels, crossings, turns);
    }

    bool InDates(double julianDayUt) const {
        return julianDayUt >= query_.StartJulianDayUt && julianDayUt < query_.EndJulianDayUt;
    }

    void AddIngresses(const std::vector<LevelCrossing>& crossings) {
        for (const LevelCrossing& crossing : crossings) {
            if (!InDates(crossing.JulianDayUt)) continue;
            Event event = BodyEvent(EventKind::Ingress, body_, crossing.JulianDayUt,
                                    frames_.Position(frames_.Ecliptic(), body_, crossing.JulianDayUt));
            // Falling back across a boundary re-enters the sign before it.
            const int boundary = static_cast<int>(crossing.Base);
            event.Sign = crossing.Rising ? boundary : (boundary + 11) % 12;
            part_.Events.push_back(event);
        }
    }

    void AddStations(const std::vector<ChannelTurn>& turns) {
        std::vector<Event> stations;
        for (const ChannelTurn& turn : turns) {
            if (!InDates(turn.JulianDayUt)) continue;
            Event event = BodyEvent(EventKind::Station, body_, turn.JulianDayUt,
                                    frames_.Position(frames_.Study(), body_, turn.JulianDayUt));
            event.Motion = turn.ToFalling ? StationMotion::Retrograde : StationMotion::Direct;
            stations.push_back(event);
        }
        part_.Spans =
            RetrogradeSpansOf(stations, query_.Shadows, frames_.Longitude(frames_.Study(), body_), grid_.Step);
        part_.Events.insert(part_.Events.end(), stations.begin(), stations.end());
    }

    void AddDeclinationZeros() {
        std::vector<LevelCrossing> crossings;
        Scan(frames_.Declination(body_), false, LevelSet{{0}, 0}, &crossings, nullptr);
        for (const LevelCrossing& crossing : crossings) {
            if (!InDates(crossing.JulianDayUt)) continue;
            Event event = DeclinationEvent(EventKind::DeclinationZero, crossing.JulianDayUt);
            event.Side = crossing.Rising ? DeclinationSide::North : DeclinationSide::South;
            part_.Events.push_back(event);
        }
    }

    void AddOutOfBounds() {
        std::vector<LevelCrossing> crossings;
        Scan(frames_.BeyondBounds(body_), false, LevelSet{{0}, 0}, &crossings, nullptr);
        for (const LevelCrossing& crossing : crossings) {
            if (!InDates(crossing.JulianDayUt)) continue;
            Event event = DeclinationEvent(EventKind::OutOfBounds, crossing.JulianDayUt);
            event.Moment = crossing.Rising ? AspectMoment::Enter : AspectMoment::Leave;
            event.Side = event.Declination < 0 ? DeclinationSide::South : DeclinationSide::North;
            part_.Events.push_back(event);
        }
    }

    Event DeclinationEvent(EventKind kind, double julianDayUt) {
        Event event = BodyEvent(kind, body_, julianDayUt, frames_.Position(frames_.Ecliptic(), body_, julianDayUt));
        const BodyPosition equatorial = frames_.EquatorialPosition(body_, julianDayUt);
        event.Declination = equatorial.Latitude;
        event.DeclinationSpeed = equatorial.LatitudeSpeed;
        return event;
    }

    const EventQuery& query_;
    const int32_t body_;
    EventFrames& frames_;
    const ScanGrid& grid_;
    const ChannelScan::Tick& tick_;
    BodyEventsPart part_;
};

}  // namespace

int BodyScanCount(const EventQuery& query) {
    int count = 0;
    if (WantsLongitudePass(query)) count += SharesLongitudePass(query) ? 1 : int(query.Stations) + int(query.Ingresses);
    return count + int(query.DeclinationZero) + int(query.OutOfBounds);
}

BodyEventsPart FindBodyEvents(const EventQuery& query, int32_t body, EventFrames& frames, const ScanGrid& grid,
                              const ChannelScan::Tick& tick) {
    return BodySearch(query, body, frames, grid, tick).Run();
}

}  // namespace Ulzo::Events
