// Sun and Moon ingresses against the library's own crossing functions.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>

#include "MinuteScan.h"
#include "ephemeris/Ayanamsa.h"
#include "events/EventSearch.h"

namespace Ulzo::Events {
namespace {

using namespace Testing;
using Ulzo::EphemerisEngine::ZodiacSystem;

EventQuery IngressQuery(int32_t body, double start, double end) {
    EventQuery query;
    query.Bodies = {body};
    query.StartJulianDayUt = start;
    query.EndJulianDayUt = end;
    query.Stations = false;
    query.Aspects = false;
    query.LunarPhases = false;
    return query;
}

// The library's own ingresses over [start, end): each crossing of the next
// boundary after the last, as its crossing function finds them. The
// library's calls run on a worker, whose library state is prepared.
std::vector<Event> LibraryIngresses(const EventQuery& query, int32_t body) {
    std::vector<Event> ingresses;
    OnWorker(query, [&](const PositionAt& at) {
        int32_t flags = SEFLG_SWIEPH;
        if (query.Zodiac == ZodiacSystem::Sidereal) {
            swe_set_sid_mode(query.Ayanamsa.Mode, 0, 0);
            flags |= SEFLG_SIDEREAL;
        }
        char error[AS_MAXCH] = {};
        int sign = static_cast<int>(std::floor(at(body, query.StartJulianDayUt).Longitude / 30));
        double t = query.StartJulianDayUt;
        for (;;) {
            sign = (sign + 1) % 12;
            t = body == 0 ? swe_solcross_ut(30.0 * sign, t, flags, error)
                          : swe_mooncross_ut(30.0 * sign, t, flags, error);
            ASSERT_GT(t, query.StartJulianDayUt) << error;
            if (t >= query.EndJulianDayUt) break;
            Event ingress;
            ingress.JulianDayUt = t;
            ingress.Sign = sign;
            ingresses.push_back(ingress);
        }
    }).get();
    return ingresses;
}

void ExpectSameIngresses(const std::vector<Event>& expected, const std::vector<Event>& found) {
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].Kind, EventKind::Ingress);
        EXPECT_EQ(found[i].Sign, expected[i].Sign) << i;
        EXPECT_NEAR(found[i].JulianDayUt, expected[i].JulianDayUt, Second)
            << i << ": off by " << (found[i].JulianDayUt - expected[i].JulianDayUt) / Second << " s";
    }
}

TEST(LibraryCrossingsTest, SunIngressesOf1900To2100AreTheLibrarysToTheSecond) {
    const EventQuery query = IngressQuery(0, JulianDay(1900, 1, 1), JulianDay(2100, 1, 1));
    const std::vector<Event> found = FindEvents(query).Events;
    EXPECT_EQ(found.size(), 2400u);
    ExpectSameIngresses(LibraryIngresses(query, 0), found);
}

// The Moon enters a sign 163 times a year: forty fortnights spread over the
// two centuries (about 250 ingresses) keep the test short.
TEST(LibraryCrossingsTest, MoonIngressesSampledOver1900To2100AreTheLibrarysToTheSecond) {
    const double first = JulianDay(1900, 1, 1);
    const double span = JulianDay(2100, 1, 1) - first;
    for (int window = 0; window < 40; ++window) {
        const double start = first + span * window / 40 + 0.37 * window;
        const EventQuery query = IngressQuery(1, start, start + 14);
        SCOPED_TRACE("fortnight from Julian day " + std::to_string(start));
        ExpectSameIngresses(LibraryIngresses(query, 1), FindEvents(query).Events);
    }
}

// A sidereal zodiac moves every boundary back by the ayanamsa, which the
// library's crossing function applies in its own way.
TEST(LibraryCrossingsTest, SiderealIngressesAreTheLibrarysSiderealCrossings) {
    for (const int32_t mode : {0, 1, 27}) {
        for (const int32_t body : {0, 1}) {
            EventQuery query = IngressQuery(body, JulianDay(2000, 1, 1), JulianDay(body == 0 ? 2010 : 2000, 3, 1));
            query.Zodiac = ZodiacSystem::Sidereal;
            query.Ayanamsa.Mode = mode;
            SCOPED_TRACE("mode " + std::to_string(mode) + ", body " + std::to_string(body));
            const std::vector<Event> sidereal = FindEvents(query).Events;
            ExpectSameIngresses(LibraryIngresses(query, body), sidereal);

            // Each boundary is met that many degrees later: some 24 days for
            // the Sun, two for the Moon, after the tropical one of the same sign.
            query.Zodiac = ZodiacSystem::Tropical;
            const std::vector<Event> tropical = FindEvents(query).Events;
            const double least = body == 0 ? 20 : 1.4;
            const double most = body == 0 ? 30 : 2.3;
            for (const Event& ingress : sidereal) {
                double lag = 1e9;
                for (const Event& other : tropical)
                    if (other.Sign == ingress.Sign && other.JulianDayUt < ingress.JulianDayUt)
                        lag = std::min(lag, ingress.JulianDayUt - other.JulianDayUt);
                if (lag == 1e9) continue;  // the tropical one fell before the dates
                EXPECT_GT(lag, least);
                EXPECT_LT(lag, most);
            }
        }
    }
}

}  // namespace
}  // namespace Ulzo::Events
