#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "ephemeris/LocalDateTime.h"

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
    // The wall-clock reading as a date-time of UTC spec, which no daylight
    // saving can shift; whole milliseconds. Back, only its date and time of
    // day are read.
    static QDateTime ToDateTime(SwissEphemeris::LocalDateTime value);
    static SwissEphemeris::LocalDateTime FromDateTime(const QDateTime& value);
};

}  // namespace Vantel::Controls::SwissEph
