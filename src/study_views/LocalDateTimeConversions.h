#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "ephemeris/LocalDateTime.h"

namespace Ulzo::StudyViews {

// Between the study's wall-clock values (100 ns ticks) and the pickers' Qt
// dates and times.
struct LocalDateTimeConversions {
    static QDate ToDate(EphemerisEngine::LocalDateTime value);
    // The date at midnight.
    static EphemerisEngine::LocalDateTime FromDate(const QDate& date);
    // A time of day; whole milliseconds, as the picker shows seconds.
    static QTime ToTime(EphemerisEngine::Ticks timeOfDay);
    static EphemerisEngine::Ticks FromTime(const QTime& time);
    // The wall-clock reading as a date-time of UTC spec, which no daylight
    // saving can shift; whole milliseconds. Back, only its date and time of
    // day are read.
    static QDateTime ToDateTime(EphemerisEngine::LocalDateTime value);
    static EphemerisEngine::LocalDateTime FromDateTime(const QDateTime& value);
};

}  // namespace Ulzo::StudyViews
