#pragma once

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

struct DateTimeUTCExtensions {
    // Rounds a start to the stepping unit so that steps land on whole
    // seconds: minute, hour and day steps round up from .99 of a second (a
    // value shown as 59.995 is meant as the next minute), month and year steps
    // drop the fraction, second steps keep it.
    static DateTimeUTC NormalizeToTimeUnit(const DateTimeUTC& value, TimeUnit unit);
};

}  // namespace Ulzo::EphemerisEngine
