#pragma once

#include "ephemeris/Ephemeris.h"
#include "ephemeris/Compute.h"

namespace EphemerisTestSupport {

using Ulzo::EphemerisEngine::Compute;
using Ulzo::EphemerisEngine::Ephemeris;

// The library called directly: the reference the calculator is held to.
inline Ephemeris::Values DirectCalc(double julDay, int body, int flags) {
    Ephemeris::Values values{};
    char error[Compute::ErrorTextCapacity] = {};
    if (Compute::swe_calc_ut_ptr(julDay, body, flags, values.data(), error) < 0) throw std::runtime_error(error);
    return values;
}

// Julian day (UT1) of a UTC civil time, through the library.
inline double JulDayUtc(int year, int month, int day, int hour = 0, int minute = 0, double seconds = 0) {
    double julDays[2] = {};
    char error[Compute::ErrorTextCapacity] = {};
    if (Compute::swe_utc_to_jd(year, month, day, hour, minute, seconds, 1, julDays, error) < 0) {
        throw std::runtime_error(error);
    }
    return julDays[1];
}

}  // namespace EphemerisTestSupport
