/*
 * Adjusts a start's seconds to suit the stepping unit and rebuilds the date-time from its fields,
 * leaving any carry to AddTime.
 */
#include "ephemeris/DateTimeUTCExtensions.h"

#include <cmath>

namespace Ulzo::EphemerisEngine {

DateTimeUTC DateTimeUTCExtensions::NormalizeToTimeUnit(const DateTimeUTC& value, TimeUnit unit) {
    double s = value.Seconds();
    const double whole = std::floor(s);
    switch (unit) {
        case TimeUnit::Seconds: break;
        case TimeUnit::Minutes:
        case TimeUnit::Hours:
        case TimeUnit::Days: s = s - whole >= 0.99 ? std::ceil(s) : whole; break;
        case TimeUnit::Months:
        case TimeUnit::Years: s = whole; break;
    }
    // 59.995 has become 60 here; restarting at second 0 and adding a minute carries 23:59 into the
    // next day.
    if (s >= 60)
        return DateTimeUTC(value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), 0).AddTime(1, 0);
    return DateTimeUTC(value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), s);
}

}  // namespace Ulzo::EphemerisEngine
