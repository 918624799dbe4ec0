/*
 * Turns crossings of a separation channel through fixed levels into aspect and lunar phase events.
 * Both searches scan the channel over the grid, drop crossings outside the dates, read both bodies
 * at the instant and fill in an Event. For aspects, AddAspectLevels builds the levels and a
 * parallel list of meanings, so a crossing's Base index tells which angle and moment it stands
 * for; for phases the index gives the phase itself.
 */
#include "events/PairEvents.h"

#include "ephemeris/ZodiacMath.h"

namespace Ulzo::Events {

using Ulzo::EphemerisEngine::BodyPosition;
using Ulzo::EphemerisEngine::ZodiacMath;

namespace {

// What crossing one level of the separation means.
struct LevelMeaning {
    double Angle;
    double Separation;  // the exact separation the level belongs to
    // The moment reported when the separation increases through the level; Falling is for a
    // decrease.
    AspectMoment Rising;
    AspectMoment Falling;
};

// Each angle is exact at two separations (a square at 90 and 270), one for
// the conjunction and the opposition; an orb adds a level either side of each.
void AddAspectLevels(const EventQuery& query, LevelSet& levels, std::vector<LevelMeaning>& meanings) {
    for (const double angle : query.AspectAngles) {
        std::vector<double> exacts{angle};
        // 0 and 180 are their own mirror, so a second entry would only repeat the same level.
        if (angle != 0 && angle != 180) exacts.push_back(360 - angle);
        for (const double exact : exacts) {
            levels.Bases.push_back(exact);
            meanings.push_back({angle, exact, AspectMoment::Exact, AspectMoment::Exact});
            if (query.Orb > 0) {
                // With 90 and an orb of 2, rising through 92 leaves the aspect and falling through
                // it enters; 88 is the reverse. For a conjunction, Norm360 turns the lower level,
                // -2, into 358.
                levels.Bases.push_back(ZodiacMath::Norm360(exact + query.Orb));
                meanings.push_back({angle, exact, AspectMoment::Leave, AspectMoment::Enter});
                levels.Bases.push_back(ZodiacMath::Norm360(exact - query.Orb));
                meanings.push_back({angle, exact, AspectMoment::Enter, AspectMoment::Leave});
            }
        }
    }
}

// Fills what both kinds share; fields particular to a kind keep their defaults for the caller to
// set.
Event PairEvent(EventKind kind, double julianDayUt, const BodyPosition& a, const BodyPosition& b) {
    Event event;
    event.JulianDayUt = julianDayUt;
    event.Kind = kind;
    event.Body = a.BodyNbr;
    event.OtherBody = b.BodyNbr;
    event.Position = a.Longitude;
    event.Speed = a.LongitudeSpeed;
    event.OtherPosition = b.Longitude;
    event.OtherSpeed = b.LongitudeSpeed;
    return event;
}

bool InDates(const EventQuery& query, double julianDayUt) {
    return julianDayUt >= query.StartJulianDayUt && julianDayUt < query.EndJulianDayUt;
}

std::vector<LevelCrossing> Crossings(const Channel& separation, const LevelSet& levels, const ScanGrid& grid,
                                     const ChannelScan::Tick& tick) {
    std::vector<LevelCrossing> crossings;
    ChannelScan(separation, true, grid, tick).Run(levels, &crossings, nullptr);
    return crossings;
}

}  // namespace

std::vector<Event> FindAspects(const EventQuery& query, int32_t body, int32_t other, EventFrames& frames,
                               const Channel& separation, const ScanGrid& grid, const ChannelScan::Tick& tick) {
    LevelSet levels{{}, 360};
    std::vector<LevelMeaning> meanings;
    AddAspectLevels(query, levels, meanings);
    std::vector<Event> events;
    for (const LevelCrossing& crossing : Crossings(separation, levels, grid, tick)) {
        // Tested before the positions are read, so a dropped crossing costs no further
        // calculation.
        if (!InDates(query, crossing.JulianDayUt)) continue;
        const LevelMeaning& meaning = meanings[crossing.Base];
        const double t = crossing.JulianDayUt;
        Event event = PairEvent(EventKind::Aspect, t, frames.Position(frames.Study(), body, t),
                                frames.Position(frames.Study(), other, t));
        event.Angle = meaning.Angle;
        // The exact separation, even for an entry or exit: crossing 268 with an orb of 2 still
        // stores 270.
        event.Separation = meaning.Separation;
        event.Moment = crossing.Rising ? meaning.Rising : meaning.Falling;
        events.push_back(event);
    }
    return events;
}

std::vector<Event> FindLunarPhases(const EventQuery& query, EventFrames& frames, const Channel& separation,
                                   const ScanGrid& grid, const ChannelScan::Tick& tick) {
    const LevelSet quarters{{0, 90, 180, 270}, 360};
    std::vector<Event> events;
    for (const LevelCrossing& crossing : Crossings(separation, quarters, grid, tick)) {
        if (!InDates(query, crossing.JulianDayUt)) continue;
        const double t = crossing.JulianDayUt;
        Event event = PairEvent(EventKind::LunarPhase, t, frames.Position(frames.Ecliptic(), MoonBody, t),
                                frames.Position(frames.Ecliptic(), SunBody, t));
        // The quarters stand in the order of the LunarPhase values, so index 2, at 180 degrees, is
        // Full.
        event.Phase = static_cast<LunarPhase>(crossing.Base);
        event.Separation = quarters.Bases[crossing.Base];
        events.push_back(event);
    }
    return events;
}

}  // namespace Ulzo::Events
