/*
 * Answers by brute force what the event search has to find: MinuteScan samples a quantity and
 * bisects its sign changes, while OnWorker supplies the positions that such a quantity is made of.
 * A quantity built on those positions has to be scanned inside the work given to OnWorker.
 */
#include "MinuteScan.h"

#include <cmath>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

namespace Ulzo::Events::Testing {

using namespace Ulzo::EphemerisEngine;

std::vector<std::vector<ScannedRoot>> MinuteScan(const std::function<double(double)>& quantity,
                                                 const std::vector<RootOf>& functions, double start, double end) {
    constexpr double minute = 1.0 / 1440;
    constexpr double millisecond = 0.001 / 86400;
    std::vector<std::vector<ScannedRoot>> roots(functions.size());
    double t0 = start;
    double q0 = quantity(t0);
    for (int64_t i = 1;; ++i) {
        // Multiplied out from start, so rounding does not add up over many thousand steps.
        const double t1 = start + static_cast<double>(i) * minute;
        if (t1 >= end) break;
        const double q1 = quantity(t1);
        for (size_t k = 0; k < functions.size(); ++k) {
            const auto& f = functions[k].Of;
            const double f0 = f(q0);
            const double f1 = f(q1);
            // Zero counts as positive, so a root falling on a sample is found once: -0.1 to 0 is a
            // change, 0 to 0.2 is not.
            if ((f0 < 0) == (f1 < 0)) continue;
            if (functions[k].IgnoreJumps && std::abs(f0) > 90 && std::abs(f1) > 90) continue;
            double a = t0;
            double b = t1;
            while (b - a > millisecond) {
                const double m = 0.5 * (a + b);
                // The end a keeps the sign of f0, so the root stays between a and b. Sixteen
                // halvings bring a minute below a millisecond.
                if ((f(quantity(m)) < 0) == (f0 < 0))
                    a = m;
                else
                    b = m;
            }
            roots[k].push_back({0.5 * (a + b), f1 >= 0});
        }
        t0 = t1;
        q0 = q1;
    }
    return roots;
}

std::future<void> OnWorker(const EventQuery& query, std::function<void(const PositionAt&)> work) {
    // The query is copied and the work moved in, as the caller may return before the worker runs
    // them.
    return SwissEphemerisThreadPool::Run([query, work = std::move(work)] {
        Ephemeris calculator(query.Zodiac, query.Origin, query.Plane, query.Ayanamsa);
        const Location observer = query.Observer ? *query.Observer : Location("", "UTC", 0, 0, 0);
        if (query.Origin == CoordinateOrigin::Topocentric) calculator.SetTopocentricLocation(observer);
        work([&](int32_t body, double t) { return calculator.GetBodyPos(body, t, observer); });
    });
}

double JulianDay(int year, int month, int day) { return DateTimeUTC(year, month, day, 0, 0, 0).JulianDayNbr(); }

double Wrap180(double degrees) {
    // fmod keeps the sign, so two corrections are needed: 350 becomes -10, and -180 becomes 180.
    double x = std::fmod(degrees, 360.0);
    if (x > 180) x -= 360;
    if (x <= -180) x += 360;
    return x;
}

}  // namespace Ulzo::Events::Testing
