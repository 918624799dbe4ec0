/*
 * Runs the event search over spans of real dates and holds its events against a second search at
 * half the step, against the positions the events themselves carry, and against positions worked
 * out separately through OnWorker and MinuteScan. Other tests cover progress, cancelling, refused
 * queries and the making of a query from a study. The search tests start from Query, change the
 * fields they are about and pass the result to FindEvents, so what they leave alone keeps its
 * default. Dates are Julian days in UT, and the instants of two answers are paired to within
 * Second, one 86400th of a day.
 */
#include "events/EventSearch.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <tuple>

#include "MinuteScan.h"
#include "core/Cancellation.h"
#include "core/Exceptions.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/ZodiacMath.h"
#include "records/Studies.h"

namespace Ulzo::Events {
namespace {

using namespace Testing;
using namespace Ulzo::Core;
using namespace Ulzo::EphemerisEngine;

// Sets the bodies and the two dates and nothing else, so a test that wants only some kinds of
// event has to switch the others off itself.
EventQuery Query(std::vector<int32_t> bodies, double start, double end) {
    EventQuery query;
    query.Bodies = std::move(bodies);
    query.StartJulianDayUt = start;
    query.EndJulianDayUt = end;
    return query;
}

// Everything an event says but its instant, to pair two searches' events.
auto Identity(const Event& e) {
    // The tuple is compared by == and < without tolerance, so it holds what two searches must
    // report identically. Measured values such as Position and Speed stay out, because they shift
    // slightly with the instant found.
    return std::make_tuple(e.Kind, e.Body, e.OtherBody, e.Motion, e.Sign, e.Angle, e.Separation, e.Moment, e.Phase,
                           e.Side);
}

// Puts identity before time, so that two different events half a second apart, which two searches
// may report in opposite order, still land at the same index. Events of one identity, such as the
// Moon entering the same sign month after month, are then ordered by their instants.
std::vector<Event> ByIdentity(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::make_tuple(Identity(a), a.JulianDayUt) < std::make_tuple(Identity(b), b.JulianDayUt);
    });
    return events;
}

// A search at half the step samples twice as densely: any event hidden
// between two samples of the normal step would show up as a difference.
TEST(EventSearchTest, HalvingTheScanStepFindsTheSameEvents) {
    // Bodies carry their Swiss Ephemeris numbers, with 0 the Sun, 1 the Moon, 11 the true node and
    // 15 Chiron. Slow and fast movers are mixed, so the step is tried on both.
    EventQuery query = Query({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15}, JulianDay(2001, 1, 1), JulianDay(2002, 1, 1));
    query.Orb = 3;
    // The declination kinds are asked for by hand, as the closing loop wants at least one event of
    // each. Stations, ingresses, aspects and lunar phases are on by default.
    query.DeclinationZero = true;
    query.OutOfBounds = true;
    query.Shadows = true;
    const EventResult normal = FindEvents(query);
    query.ScanStepScale = 0.5;
    const EventResult halved = FindEvents(query);

    const std::vector<Event> a = ByIdentity(normal.Events);
    const std::vector<Event> b = ByIdentity(halved.Events);
    // Runs before the sizes are compared, because one event missing from either list shifts those
    // after it, and two unequal counts would not tell where. ADD_FAILURE lets the test go on, and
    // the shorter length keeps both indices in range.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (Identity(a[i]) != Identity(b[i]) || std::abs(a[i].JulianDayUt - b[i].JulianDayUt) > Second) {
            ADD_FAILURE() << "first difference at " << i << ": kind " << int(a[i].Kind) << " body " << a[i].Body
                          << " other " << a[i].OtherBody << " at " << a[i].JulianDayUt << " against kind "
                          << int(b[i].Kind) << " body " << b[i].Body << " other " << b[i].OtherBody << " at "
                          << b[i].JulianDayUt;
            break;
        }
    }
    // If one list is just the beginning of the other, the loop above finds nothing and this
    // catches it. Being an ASSERT, it also ends the test before the next loop could read past the
    // end of b.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(Identity(a[i]), Identity(b[i])) << i;
        EXPECT_NEAR(a[i].JulianDayUt, b[i].JulianDayUt, Second) << i;
    }
    ASSERT_EQ(normal.RetrogradeSpans.size(), halved.RetrogradeSpans.size());
    // Two empty or nearly empty results would agree with each other too, so the year must also
    // yield a plausible number of events.
    EXPECT_GT(a.size(), 2500u);
    // Each kind asked for is there, out of bounds in both directions.
    for (const EventKind kind : {EventKind::Station, EventKind::Ingress, EventKind::Aspect, EventKind::LunarPhase,
                                 EventKind::DeclinationZero, EventKind::OutOfBounds})
        EXPECT_TRUE(std::any_of(a.begin(), a.end(), [&](const Event& e) { return e.Kind == kind; })) << int(kind);
}

// What each event reports holds at its instant: a station's speed is nil, an
// ingress stands on its boundary, an aspect at its separation or orb.
TEST(EventSearchTest, EachEventsPositionsStandWhereItsKindSays) {
    EventQuery query = Query({0, 1, 2, 4, 6}, JulianDay(2001, 1, 1), JulianDay(2002, 1, 1));
    query.Orb = 4;
    const std::vector<Event> events = FindEvents(query).Events;
    // Equal neighbours pass: the check fails only where an event comes before the one listed ahead
    // of it.
    ASSERT_TRUE(std::is_sorted(events.begin(), events.end(), ComesBefore));
    for (const Event& e : events) {
        // How far the body moves in a second, with room for rounding.
        const double slack = (std::abs(e.Speed) + std::abs(e.OtherSpeed)) * Second + 1e-7;
        switch (e.Kind) {
            case EventKind::Station:
                // The speed, in degrees a day, gets a fixed bound, since slack is a distance in
                // degrees.
                EXPECT_LT(std::abs(e.Speed), 1e-4);
                break;
            // Sign counts from 0 in steps of 30 degrees. Entering sign 3 forwards happens at 90,
            // entering it backwards at 30 * 4 = 120. Backwards into sign 11 gives 360, which
            // Wrap180 makes equal to a position of 0.
            case EventKind::Ingress:
                // Moving back, a body enters a sign at its end.
                EXPECT_NEAR(Wrap180(e.Position - 30 * (e.Speed < 0 ? e.Sign + 1 : e.Sign)), 0, slack);
                break;
            case EventKind::Aspect: {
                // Signed distance from the exact separation, body minus other body. Positions 10
                // and 280 with a separation of 90 give -360, which wraps to 0, so the aspect is
                // exact.
                const double off = Wrap180(e.Position - e.OtherPosition - e.Separation);
                const double expected = e.Moment == AspectMoment::Exact ? 0 : query.Orb;
                EXPECT_NEAR(std::abs(off), expected, slack);
                // Entered while closing on the exact separation.
                if (e.Moment != AspectMoment::Exact) {
                    // A negative product means the distance is shrinking. With off at -4 and a
                    // relative speed of +12 degrees a day the product is -48 and the orb is being
                    // entered; with off at +4 it is +48 and the orb is being left.
                    EXPECT_EQ(e.Moment == AspectMoment::Enter, off * (e.Speed - e.OtherSpeed) < 0);
                }
                break;
            }
            case EventKind::LunarPhase:
                // The phase's number counts quarters, so phase 2 must find the Moon 180 degrees
                // from the Sun.
                EXPECT_NEAR(Wrap180(e.Position - e.OtherPosition - 90 * static_cast<int>(e.Phase)), 0, slack);
                break;
            default:
                ADD_FAILURE() << "not asked for";
        }
    }
}

TEST(EventSearchTest, LunarPhasesAreTheMoonsQuartersFromTheSun) {
    EventQuery query = Query({1, 0}, JulianDay(2001, 1, 1), JulianDay(2002, 1, 1));
    // Orb is left alone on purpose of the counts below: with an orb set, entering and leaving it
    // would be aspect events as well, and there would be more aspects than phases.
    query.AspectAngles = {0, 90, 180};
    const std::vector<Event> events = FindEvents(query).Events;
    std::ptrdiff_t phases = 0;
    for (const Event& phase : events) {
        if (phase.Kind != EventKind::LunarPhase) continue;
        ++phases;
        EXPECT_EQ(phase.Body, 1);
        EXPECT_EQ(phase.OtherBody, 0);
        // The instant alone is enough to find the matching aspect, as the query holds a single
        // pair of bodies.
        const auto aspect = std::find_if(events.begin(), events.end(), [&](const Event& e) {
            return e.Kind == EventKind::Aspect && std::abs(e.JulianDayUt - phase.JulianDayUt) < Second;
        });
        ASSERT_NE(aspect, events.end()) << phase.JulianDayUt;
        // Phase 3 needs a separation of 270, although the angles asked for end at 180: the angle
        // of 90 is met on both sides of the Sun.
        EXPECT_EQ(aspect->Separation, 90 * static_cast<int>(phase.Phase));
    }
    // One phase for each of the aspects, and about four a month.
    EXPECT_EQ(phases,
              std::count_if(events.begin(), events.end(), [](const Event& e) { return e.Kind == EventKind::Aspect; }));
    // A lunation lasts about 29.5 days, so a year has some 12.4 of them and 49 or 50 quarters.
    EXPECT_GE(phases, 48);
}

TEST(EventSearchTest, RetrogradeSpansRunBetweenStationsWithTheirShadows) {
    EventQuery query = Query({2, 6}, JulianDay(2000, 1, 1), JulianDay(2001, 1, 1));
    query.Stations = true;
    query.Shadows = true;
    query.Ingresses = query.Aspects = query.LunarPhases = false;
    const EventResult result = FindEvents(query);
    // Mercury turns three times in 2000 with a retrograde span each time,
    // the third ending in 2000; Saturn's ends in 2001.
    ASSERT_EQ(result.RetrogradeSpans.size(), 3u);
    // Waiting on get() keeps the locals captured by reference alive while the worker uses them. An
    // ASSERT in here leaves only the lambda, not the test.
    OnWorker(query, [&](const PositionAt& at) {
        const auto lon = [&](double t) { return at(2, t).Longitude; };
        for (const RetrogradeSpan& span : result.RetrogradeSpans) {
            EXPECT_EQ(span.Body, 2);
            ASSERT_TRUE(span.PreShadowJulianDayUt && span.PostShadowJulianDayUt);
            // Suppose Mercury turns back at 100 degrees and forward again at 88. The shadow then
            // begins when it first passes 88, before the retrograde station, and ends when it
            // passes 100 again, after the direct one. A day before the first it must stand below
            // 88, a day after the second above 100.
            const double pre = *span.PreShadowJulianDayUt;
            const double post = *span.PostShadowJulianDayUt;
            EXPECT_LT(pre, span.RetrogradeJulianDayUt);
            EXPECT_GT(post, span.DirectJulianDayUt);
            // At the later station's place, reached for the first time...
            EXPECT_NEAR(Wrap180(lon(pre) - span.DirectPosition), 0, 1e-5);
            EXPECT_LT(Wrap180(lon(pre - 1) - span.DirectPosition), 0);
            // ...and past the earlier one's for good.
            EXPECT_NEAR(Wrap180(lon(post) - span.RetrogradePosition), 0, 1e-5);
            EXPECT_GT(Wrap180(lon(post + 1) - span.RetrogradePosition), 0);
        }
    }).get();
}

// Against a minute scan of the Moon's declination in a month of 2006, near
// the lunar standstill, when it leaves the Sun's bounds north and south.
TEST(EventSearchTest, DeclinationEventsAreTheMinuteScansCrossings) {
    EventQuery query = Query({1}, JulianDay(2006, 3, 1), JulianDay(2006, 4, 1));
    query.Stations = query.Ingresses = query.Aspects = query.LunarPhases = false;
    query.DeclinationZero = query.OutOfBounds = true;
    // Only the scan gets this equatorial copy, in which a position's Latitude is its declination.
    // The search runs on the query with its plane untouched and has to find declinations by
    // itself.
    EventQuery equatorial = query;
    equatorial.Plane = ReferencePlane::Equatorial;
    std::vector<std::vector<ScannedRoot>> roots;
    OnWorker(equatorial, [&](const PositionAt& at) {
        const auto declination = [&](double t) { return at(1, t).Latitude; };
        const auto beyond = [&](double t) {
            // The library writes six values, so the array needs that length though only the first
            // is read. For SE_ECL_NUT that is the true obliquity, the Sun's greatest declination.
            // A Moon at -28.5 against 23.44 gives +5.06, so the function rises when the Moon
            // leaves the bounds, north or south.
            double nutation[6];
            char error[AS_MAXCH];
            swe_calc_ut(t, SE_ECL_NUT, 0, nutation, error);
            return std::abs(declination(t)) - nutation[0];
        };
        // MinuteScan samples one quantity a call, hence two calls: roots[0] holds the zeros of
        // declination and roots[1] the crossings of the bounds.
        roots = MinuteScan(declination, {{[](double d) { return d; }}}, query.StartJulianDayUt, query.EndJulianDayUt);
        roots.push_back(
            MinuteScan(beyond, {{[](double d) { return d; }}}, query.StartJulianDayUt, query.EndJulianDayUt)[0]);
    }).get();

    std::vector<Event> zeros;
    std::vector<Event> bounds;
    // Whatever is not a zero goes to bounds, which works because the other kinds are switched off
    // above.
    for (const Event& e : FindEvents(query).Events)
        (e.Kind == EventKind::DeclinationZero ? zeros : bounds).push_back(e);
    ASSERT_EQ(zeros.size(), roots[0].size());
    ASSERT_EQ(bounds.size(), roots[1].size());
    // In a round of about 27 days the Moon goes out and comes back once in the north and once in
    // the south, which makes four crossings.
    ASSERT_GE(bounds.size(), 4u);
    for (size_t i = 0; i < zeros.size(); ++i) {
        EXPECT_NEAR(zeros[i].JulianDayUt, roots[0][i].JulianDayUt, Second);
        EXPECT_EQ(zeros[i].Side == DeclinationSide::North, roots[0][i].Rising);
    }
    for (size_t i = 0; i < bounds.size(); ++i) {
        EXPECT_NEAR(bounds[i].JulianDayUt, roots[1][i].JulianDayUt, Second);
        EXPECT_EQ(bounds[i].Moment == AspectMoment::Enter, roots[1][i].Rising);
        EXPECT_EQ(bounds[i].Side == DeclinationSide::North, bounds[i].Declination > 0);
    }
}

// Seen from the Sun no planet turns, and there is no Sun to make lunar phases with.
TEST(EventSearchTest, AHeliocentricSearchHasNeitherStationsNorLunarPhases) {
    // Mercury, Venus and the Earth, with stations left on by default, so their absence comes from
    // the origin. The 60 ingresses wanted below are four rounds of Mercury and one of the Earth;
    // those of Venus come on top.
    EventQuery query = Query({2, 3, 14}, JulianDay(2001, 1, 1), JulianDay(2002, 1, 1));
    query.Origin = CoordinateOrigin::Heliocentric;
    const std::vector<Event> events = FindEvents(query).Events;
    const auto count = [&](EventKind kind) {
        return std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.Kind == kind; });
    };
    EXPECT_EQ(count(EventKind::Station), 0);
    EXPECT_EQ(count(EventKind::LunarPhase), 0);
    // Mercury goes round four times a year, the Earth once.
    EXPECT_GE(count(EventKind::Ingress), 4 * 12 + 12);
    EXPECT_GT(count(EventKind::Aspect), 0);
}

TEST(EventSearchTest, ProgressRisesToOneHundredOnceEach) {
    // A plain vector without a lock, so the test counts on progress calls that do not overlap.
    std::vector<int> percents;
    FindEvents(Query({0, 1, 2, 3}, JulianDay(2000, 1, 1), JulianDay(2010, 1, 1)),
               [&](int percent) { percents.push_back(percent); });
    // Percents may be skipped, so more than 50 reports are enough. Sorted and without equal
    // neighbours together mean strictly rising: 1, 2, 2, 3 is sorted but fails the second check.
    ASSERT_GT(percents.size(), 50u);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end());
    EXPECT_EQ(percents.back(), 100);
}

TEST(EventSearchTest, CancellingStopsTheSearchWithoutResult) {
    CancellationSource source;
    // Atomic, so the callback may run on another thread. Starting at -1 makes the check for 5 fail
    // if no progress was ever reported.
    std::atomic<int> last{-1};
    // A century of ten bodies leaves plenty of work to abandon when the cancel comes at 5 percent.
    const EventQuery century = Query({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, JulianDay(1950, 1, 1), JulianDay(2050, 1, 1));
    EXPECT_THROW(FindEvents(
                     century,
                     [&](int percent) {
                         last = percent;
                         if (percent >= 5) source.Cancel();
                     },
                     source.Token()),
                 OperationCanceledException);
    EXPECT_GE(last.load(), 5);
    EXPECT_LT(last.load(), 20) << "the items stop within one step of the cancel";
    // Cancelled before it starts, nothing is queued.
    EXPECT_THROW(FindEvents(century, {}, source.Token()), OperationCanceledException);
}

TEST(EventSearchTest, RefusesQueriesThatCannotBeAnswered) {
    // Each entry spoils one thing in a query that is otherwise fine, so a refusal can be put down
    // to it. The topocentric one sets the origin without giving an Observer, and the last names
    // body 0 twice.
    const std::vector<std::function<void(EventQuery&)>> faults = {
        [](EventQuery& q) { q.EndJulianDayUt = q.StartJulianDayUt; },
        [](EventQuery& q) {
            q.AspectAngles = {0, 100};
        },
        [](EventQuery& q) { q.Orb = -1; },
        [](EventQuery& q) { q.Orb = 20; },
        [](EventQuery& q) { q.ScanStepScale = 0; },
        [](EventQuery& q) { q.ScanStepScale = 2; },
        [](EventQuery& q) { q.Origin = CoordinateOrigin::Topocentric; },
        [](EventQuery& q) {
            q.Bodies = {0, 1, 0};
        },
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        // Built anew in each round, so that one fault does not carry over into the next.
        EventQuery query = Query({0, 1}, JulianDay(2000, 1, 1), JulianDay(2000, 2, 1));
        faults[i](query);
        EXPECT_THROW(FindEvents(query), ArgumentException) << "fault " << i;
    }
}

// The study's dates are wall-clock times of its location.
TEST(EventSearchTest, AStudysQueryTakesItsBodiesFrameAndDatesInUniversalTime) {
    using Ulzo::Records::EphemeridesStudy;
    EphemeridesStudy study("Events", Location("Zurich", "Europe/Zurich", 47.38, 8.54, 1345), ZodiacSystem::Sidereal,
                           CoordinateOrigin::Topocentric, ReferencePlane::Equatorial, MakeLocalDateTime(2000, 1, 1),
                           MakeLocalDateTime(2000, 7, 1));
    study.Bodies = {Body(0, "Sun", "Su", BodyType::Planet, false), Body(4, "Mars", "Ma", BodyType::Planet, true)};
    study.Ayanamsa.Mode = 1;
    const EventQuery query = QueryForStudy(study);
    EXPECT_EQ(query.Bodies, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(query.Origin, CoordinateOrigin::Topocentric);
    // Ends the test if no observer was set, before the next line dereferences it.
    ASSERT_TRUE(query.Observer);
    EXPECT_EQ(query.Observer->Latitude, 47.38);
    EXPECT_EQ(query.Zodiac, ZodiacSystem::Sidereal);
    EXPECT_EQ(query.Ayanamsa.Mode, 1);
    EXPECT_EQ(query.Plane, ReferencePlane::Equatorial);
    // Midnight in Zurich is 23:00 UT in winter and 22:00 UT in summer.
    EXPECT_NEAR(query.StartJulianDayUt, JulianDay(2000, 1, 1) - 1.0 / 24, 1e-9);
    // A double near 2.45 million moves in steps of about 4.7e-10, so 1e-9 of a day, some 86
    // microseconds, allows little more than rounding.
    EXPECT_NEAR(query.EndJulianDayUt, JulianDay(2000, 7, 1) - 2.0 / 24, 1e-9);
}

// A study read on another clock than its zone's searches the dates of that clock.
TEST(EventSearchTest, AStudysQueryReadsItsDatesOnTheStudysTimeScale) {
    using Ulzo::Records::EphemeridesStudy;
    EphemeridesStudy study("Events", Location("Zurich", "Europe/Zurich", 47.38, 8.54, 1345), ZodiacSystem::Tropical,
                           CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, MakeLocalDateTime(2000, 1, 1),
                           MakeLocalDateTime(2000, 7, 1));
    study.Bodies = {Body(0, "Sun", "Su", BodyType::Planet, false)};
    const struct {
        TimeScale Scale;
        double Start, End;
    } cases[]{
        {TimeScale::Utc, JulianDay(2000, 1, 1), JulianDay(2000, 7, 1)},
        {TimeScale::Ut1, JulianDay(2000, 1, 1), JulianDay(2000, 7, 1)},
        // Terrestrial time runs about 64 s ahead of universal time in 2000.
        {TimeScale::Tt, JulianDay(2000, 1, 1) - 63.8 / 86400, JulianDay(2000, 7, 1) - 63.9 / 86400},
    };
    // The same study serves each case with only its time scale changed, so a difference in dates
    // comes from the scale.
    for (const auto& c : cases) {
        study.TimeScale = c.Scale;
        const EventQuery query = QueryForStudy(study);
        // One second covers UTC and UT1, which are kept within 0.9 s of each other, yet still
        // tells terrestrial time, 64 s off, and Zurich's own clock, an hour or two off.
        EXPECT_NEAR(query.StartJulianDayUt, c.Start, 1.0 / 86400) << static_cast<int>(c.Scale);
        EXPECT_NEAR(query.EndJulianDayUt, c.End, 1.0 / 86400) << static_cast<int>(c.Scale);
    }
}

}  // namespace
}  // namespace Ulzo::Events
