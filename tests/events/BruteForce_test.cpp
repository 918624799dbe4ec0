// Stations and aspects against the test's own brute-force answer: the same
// calculator sampled every minute, each sign change bisected to a
// millisecond. A minute scan costs about 1,500 positions a day, so each body
// gets a window of days to weeks holding one of its stations or a stretch of
// its aspects, not the whole of 2000-2050; the step-halving test and the
// library's crossings cover the long spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <sstream>
#include <string>

#include "MinuteScan.h"
#include "ephemeris/ZodiacMath.h"
#include "events/EventSearch.h"

namespace Ulzo::Events {
namespace {

using namespace Testing;
using namespace Ulzo::EphemerisEngine;

std::string Describe(const std::vector<double>& times) {
    std::ostringstream text;
    text.precision(12);
    for (const double t : times) text << ' ' << t;
    return text.str();
}

// The same instants, each within a second.
void ExpectSameInstants(std::vector<double> expected, std::vector<double> found, const std::string& what) {
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found.size(), expected.size())
        << what << "\n expected:" << Describe(expected) << "\n found:   " << Describe(found);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], Second)
            << what << " #" << i << " off by " << (found[i] - expected[i]) / Second << " s";
}

EventQuery WindowQuery(std::vector<int32_t> bodies, double start, double days) {
    EventQuery query;
    query.Bodies = std::move(bodies);
    query.StartJulianDayUt = start;
    query.EndJulianDayUt = start + days;
    query.Ingresses = false;
    query.Aspects = false;
    query.LunarPhases = false;
    query.Stations = false;
    return query;
}

struct StationWindow {
    int32_t Body;
    double Start;
    double Days;
    ReferencePlane Plane = ReferencePlane::Ecliptic;
    CoordinateOrigin Origin = CoordinateOrigin::Geocentric;
};

Location Zurich() { return Location("Zurich", "Europe/Zurich", 47.3769, 8.5417, 1345); }

TEST(BruteForceTest, StationsAreTheSignChangesOfTheSpeedEveryMinuteScanFinds) {
    // Twenty days around a station of each body in 2000 and 2001: Mercury's
    // window holds a whole retrograde span, Saturn's second its slow turn direct.
    const std::vector<StationWindow> windows = {
        {0, 2451600, 10},  // the Sun, the Moon and the mean node never turn
        {1, 2451600, 10},
        {10, 2451600, 10},
        {2, 2451590, 35},
        {3, 2451967, 20},
        {4, 2452031, 20},
        {5, 2451807, 20},
        {6, 2451790, 20},
        {6, 2451925, 20},
        {7, 2451680, 20},
        {8, 2451663, 20},
        {9, 2451609, 20},
        {15, 2451621, 20},
        {11, 2451560, 20},  // the true node turns every few days
        {13, 2451570, 20},  // the osculating apogee swings within hours
        // Right ascension turns at other instants than longitude.
        {2, 2451590, 35, ReferencePlane::Equatorial},
        {4, 2452031, 20, ReferencePlane::Equatorial},
        // Seen from a place, a planet near its station turns with the day's parallax too.
        {2, 2451593, 6, ReferencePlane::Ecliptic, CoordinateOrigin::Topocentric},
    };
    std::vector<std::vector<double>> expected(windows.size());
    std::vector<std::future<void>> scans;
    for (size_t i = 0; i < windows.size(); ++i) {
        const StationWindow& w = windows[i];
        EventQuery query = WindowQuery({w.Body}, w.Start, w.Days);
        query.Plane = w.Plane;
        query.Origin = w.Origin;
        query.Observer = Zurich();
        scans.push_back(OnWorker(query, [w, &out = expected[i]](const PositionAt& at) {
            const auto speed = [&](double t) { return at(w.Body, t).LongitudeSpeed; };
            const auto roots = MinuteScan(speed, {{[](double v) { return v; }}}, w.Start, w.Start + w.Days);
            // The library's true node jumps by a few hundredths of a second
            // of arc now and then, its speed changing sign for some seconds:
            // two sign changes within a minute are such a blip, not two stations.
            const std::vector<ScannedRoot>& turns = roots[0];
            for (size_t k = 0; k < turns.size(); ++k) {
                const bool blip =
                    (k + 1 < turns.size() && turns[k + 1].JulianDayUt - turns[k].JulianDayUt < 60 * Second) ||
                    (k > 0 && turns[k].JulianDayUt - turns[k - 1].JulianDayUt < 60 * Second);
                if (!blip) out.push_back(turns[k].JulianDayUt);
            }
        }));
    }
    for (auto& scan : scans) scan.get();

    for (size_t i = 0; i < windows.size(); ++i) {
        const StationWindow& w = windows[i];
        EventQuery query = WindowQuery({w.Body}, w.Start, w.Days);
        query.Stations = true;
        query.Plane = w.Plane;
        query.Origin = w.Origin;
        query.Observer = Zurich();
        std::vector<double> found;
        for (const Event& event : FindEvents(query).Events) found.push_back(event.JulianDayUt);
        ExpectSameInstants(expected[i], found,
                           "stations of body " + std::to_string(w.Body) + " from " + std::to_string(w.Start));
        if (w.Body != 0 && w.Body != 1 && w.Body != 10) {
            EXPECT_FALSE(expected[i].empty()) << "window " << i;
        }
    }
}

// The same bodies' equatorial stations are other instants than their ecliptic ones.
TEST(BruteForceTest, EquatorialStationsAreNotTheEclipticOnes) {
    EventQuery query = WindowQuery({2, 4}, JulianDay(2000, 1, 1), 3 * 365.25);
    query.Stations = true;
    const std::vector<Event> ecliptic = FindEvents(query).Events;
    query.Plane = ReferencePlane::Equatorial;
    const std::vector<Event> equatorial = FindEvents(query).Events;
    ASSERT_EQ(equatorial.size(), ecliptic.size());
    double largest = 0;
    for (size_t i = 0; i < ecliptic.size(); ++i) {
        EXPECT_EQ(equatorial[i].Motion, ecliptic[i].Motion);
        largest = std::max(largest, std::abs(equatorial[i].JulianDayUt - ecliptic[i].JulianDayUt));
    }
    EXPECT_GT(largest, 0.5);
}

struct AspectWindow {
    int32_t Body;
    int32_t Other;
    double Start;
    double Days;
};

// The brute-force answer for one (exact separation, moment) level group.
struct ExpectedGroup {
    double Angle;
    double Separation;
    AspectMoment Moment;
    std::vector<double> Times;
};

std::vector<ExpectedGroup> ScanAspects(const AspectWindow& w, double orb, const PositionAt& at) {
    std::vector<ExpectedGroup> groups;
    std::vector<RootOf> functions;
    for (const double angle : AvailableAspectAngles) {
        std::vector<double> exacts{angle};
        if (angle != 0 && angle != 180) exacts.push_back(360 - angle);
        for (const double exact : exacts) {
            groups.push_back({angle, exact, AspectMoment::Exact, {}});
            functions.push_back({[exact](double s) { return Wrap180(s - exact); }, true});
            // Inside the orb below 0: falling through it enters, rising leaves.
            groups.push_back({angle, exact, AspectMoment::Enter, {}});
            functions.push_back({[exact, orb](double s) { return std::abs(Wrap180(s - exact)) - orb; }});
        }
    }
    const auto separation = [&](double t) {
        return ZodiacMath::Norm360(at(w.Body, t).Longitude - at(w.Other, t).Longitude);
    };
    const auto roots = MinuteScan(separation, functions, w.Start, w.Start + w.Days);
    std::vector<ExpectedGroup> result;
    for (size_t k = 0; k < groups.size(); ++k) {
        if (groups[k].Moment == AspectMoment::Exact) {
            for (const ScannedRoot& root : roots[k]) groups[k].Times.push_back(root.JulianDayUt);
            result.push_back(groups[k]);
            continue;
        }
        ExpectedGroup enter = groups[k];
        ExpectedGroup leave = groups[k];
        leave.Moment = AspectMoment::Leave;
        for (const ScannedRoot& root : roots[k]) (root.Rising ? leave : enter).Times.push_back(root.JulianDayUt);
        result.push_back(enter);
        result.push_back(leave);
    }
    return result;
}

TEST(BruteForceTest, AspectsAndOrbsAreTheCrossingsEveryMinuteScanFinds) {
    constexpr double orb = 2;
    std::vector<AspectWindow> windows;
    // Every body against the Moon, whose separation from each sweeps every angle within weeks.
    for (const int32_t body : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15})
        windows.push_back({1, body, 2451545 + 37.0 * body, 8});
    // Venus turns back from the Sun near 46 degrees, crossing 45 twice within days.
    windows.push_back({3, 0, JulianDay(2020, 3, 1), 50});
    // Jupiter meets Saturn slowly, the two moving nearly alike.
    windows.push_back({5, 6, JulianDay(2020, 11, 25), 50});
    // Mars against Mercury while both turn.
    windows.push_back({4, 2, 2452031, 40});

    std::vector<std::vector<ExpectedGroup>> expected(windows.size());
    std::vector<std::future<void>> scans;
    for (size_t i = 0; i < windows.size(); ++i) {
        const EventQuery query = WindowQuery({windows[i].Body, windows[i].Other}, windows[i].Start, windows[i].Days);
        scans.push_back(OnWorker(
            query, [w = windows[i], &out = expected[i]](const PositionAt& at) { out = ScanAspects(w, orb, at); }));
    }
    for (auto& scan : scans) scan.get();

    for (size_t i = 0; i < windows.size(); ++i) {
        const AspectWindow& w = windows[i];
        EventQuery query = WindowQuery({w.Body, w.Other}, w.Start, w.Days);
        query.Aspects = true;
        query.AspectAngles.assign(std::begin(AvailableAspectAngles), std::end(AvailableAspectAngles));
        query.Orb = orb;
        const std::vector<Event> events = FindEvents(query).Events;
        size_t matched = 0;
        for (const ExpectedGroup& group : expected[i]) {
            std::vector<double> found;
            for (const Event& event : events) {
                ASSERT_EQ(event.Body, w.Body);
                ASSERT_EQ(event.OtherBody, w.Other);
                if (event.Separation == group.Separation && event.Moment == group.Moment) {
                    EXPECT_EQ(event.Angle, group.Angle);
                    found.push_back(event.JulianDayUt);
                }
            }
            matched += found.size();
            std::ostringstream what;
            what << "bodies " << w.Body << "-" << w.Other << " at " << group.Separation << " moment "
                 << static_cast<int>(group.Moment);
            ExpectSameInstants(group.Times, found, what.str());
        }
        EXPECT_EQ(matched, events.size());
        EXPECT_GE(events.size(), 3u) << "window " << i;
    }
}

}  // namespace
}  // namespace Ulzo::Events
