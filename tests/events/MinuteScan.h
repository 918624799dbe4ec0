#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

#include "ephemeris/BodyPosition.h"
#include "events/EventQuery.h"

namespace Ulzo::Events::Testing {

// A root found by the brute-force scan, and whether the function rose through it.
struct ScannedRoot {
    double JulianDayUt = 0;
    bool Rising = false;
};

// A function of a sampled quantity whose roots are wanted; `IgnoreJumps`
// skips a sign change where both sides lie beyond 90 (an angle difference
// wrapping from +180 to -180).
struct RootOf {
    std::function<double(double quantity)> Of;
    bool IgnoreJumps = false;
};

// The test's own answer, sharing nothing with the search but the calculator:
// samples `quantity` every minute over [start, end) and bisects each sign
// change of each function of it to a millisecond. One list of roots per function.
std::vector<std::vector<ScannedRoot>> MinuteScan(const std::function<double(double)>& quantity,
                                                 const std::vector<RootOf>& functions, double start, double end);

// Positions in the query's frame, on the worker that `OnWorker` runs on.
using PositionAt = std::function<Ulzo::EphemerisEngine::BodyPosition(int32_t body, double julianDayUt)>;
// Runs `work` on a Swiss Ephemeris worker with a calculator of the query's
// frame, and returns its future.
std::future<void> OnWorker(const EventQuery& query, std::function<void(const PositionAt&)> work);

// The Julian day (UT) of a civil date at 0h.
double JulianDay(int year, int month, int day);

// -180 to 180.
double Wrap180(double degrees);

inline constexpr double Second = 1.0 / 86400;

}  // namespace Ulzo::Events::Testing
