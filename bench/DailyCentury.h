#pragma once

// The realistic study the generation benchmarks run (ten bodies, daily steps
// from 1950, at Greenwich), and the bare library loop it is measured against.
#include <cstdint>

#include "Greenwich.h"
#include "TenBodies.h"
#include "ephemeris/Compute.h"
#include "records/Studies.h"

namespace DailyCentury {

constexpr int kFirstYear = 1950;
constexpr int kYears = 100;

inline const Ulzo::EphemerisEngine::Location& Greenwich() {
    static const Ulzo::EphemerisEngine::Location greenwich = GreenwichLocation("Europe/London");
    return greenwich;
}

inline Ulzo::Records::EphemeridesStudy Study(
    Ulzo::EphemerisEngine::CoordinateOrigin origin, int years,
    Ulzo::EphemerisEngine::TimeScale scale = Ulzo::EphemerisEngine::TimeScale::Local,
    Ulzo::EphemerisEngine::AngleForm angles = Ulzo::EphemerisEngine::AngleForm::DecimalDegrees) {
    using namespace Ulzo::EphemerisEngine;
    Ulzo::Records::EphemeridesStudy study("Daily", Greenwich(), ZodiacSystem::Tropical, origin,
                                          ReferencePlane::Ecliptic, MakeLocalDateTime(kFirstYear, 1, 1),
                                          MakeLocalDateTime(kFirstYear + years, 1, 1));
    study.Bodies = TenBodies();
    study.TimeScale = scale;
    study.CellFormat.Angles = angles;
    return study;
}

// The library alone over the same bodies and days, on the calling thread (a
// worker of the library's pool), `sink` seeing every position.
template <typename Sink>
void BareLoop(int32_t flags, int years, Sink&& sink) {
    using namespace Ulzo::EphemerisEngine;
    const double first = DateTimeUTC(MakeLocalDateTime(kFirstYear, 1, 1), "Europe/London").JulianDayNbr();
    const double last = DateTimeUTC(MakeLocalDateTime(kFirstYear + years, 1, 1), "Europe/London").JulianDayNbr();
    Compute::swe_set_topo(Greenwich().Longitude, Greenwich().Latitude, Greenwich().HeightInMetres());
    double values[6];
    char error[256];
    for (double jd = first; jd < last; jd += 1) {
        for (int body = 0; body < 10; ++body) {
            Compute::swe_calc_ut_ptr(jd, body, flags, values, error);
            sink(values);
        }
    }
}

}  // namespace DailyCentury
