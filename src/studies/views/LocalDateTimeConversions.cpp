/*
 * Converts by counting whole days from 1970-01-01 and shifting them to Julian day numbers, with
 * the time of day handled apart. The date-time pair is built from the date and time functions, so
 * the same rounding holds throughout.
 */
#include "studies/views/LocalDateTimeConversions.h"

#include <chrono>

namespace Vantel::Controls::SwissEph {

namespace {
constexpr qint64 UnixEpochJulianDay = 2440588;
}

// Floor, not truncation, keeps times before 1970 on their own day: 1969-12-31 18:00 is -6 h, which
// floors to day -1 and gives Julian day 2440587.
QDate LocalDateTimeConversions::ToDate(SwissEphemeris::LocalDateTime value) {
    const auto days = std::chrono::floor<std::chrono::days>(value).time_since_epoch().count();
    return QDate::fromJulianDay(days + UnixEpochJulianDay);
}

SwissEphemeris::LocalDateTime LocalDateTimeConversions::FromDate(const QDate& date) {
    const std::chrono::local_days day{std::chrono::days{date.toJulianDay() - UnixEpochJulianDay}};
    return std::chrono::time_point_cast<SwissEphemeris::Ticks>(day);
}

QTime LocalDateTimeConversions::ToTime(SwissEphemeris::Ticks timeOfDay) {
    // Also accepts a full time since the epoch, as ToDateTime passes: -6 h less its floor of -24 h
    // leaves 18:00, never a negative time.
    const auto inDay = timeOfDay - std::chrono::floor<std::chrono::days>(timeOfDay);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(inDay).count();
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

SwissEphemeris::Ticks LocalDateTimeConversions::FromTime(const QTime& time) {
    return std::chrono::duration_cast<SwissEphemeris::Ticks>(std::chrono::milliseconds{time.msecsSinceStartOfDay()});
}

QDateTime LocalDateTimeConversions::ToDateTime(SwissEphemeris::LocalDateTime value) {
    return QDateTime(ToDate(value), ToTime(value.time_since_epoch()), Qt::UTC);
}

SwissEphemeris::LocalDateTime LocalDateTimeConversions::FromDateTime(const QDateTime& value) {
    return FromDate(value.date()) + FromTime(value.time());
}

}  // namespace Vantel::Controls::SwissEph
