#pragma once

#include <QDate>
#include <QTime>

#include "Vantel/SwissEphemeris/LocalDateTime.h"

namespace Vantel::Controls::SwissEph {

// Between the study's wall-clock values (100 ns ticks) and the pickers' Qt
// dates and times.
struct LocalDateTimeConversions {
    static QDate ToDate(SwissEphemeris::LocalDateTime value);
    // The date at midnight.
    static SwissEphemeris::LocalDateTime FromDate(const QDate& date);
    // A time of day; whole milliseconds, as the picker shows seconds.
    static QTime ToTime(SwissEphemeris::Ticks timeOfDay);
    static SwissEphemeris::Ticks FromTime(const QTime& time);
};

}  // namespace Vantel::Controls::SwissEph
