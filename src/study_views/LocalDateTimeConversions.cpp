/*
 * Converts between tick-based local time points and Qt dates and times by handling the day and the
 * time of day separately, dropping anything below a millisecond on the way to Qt.
 */
#include "study_views/LocalDateTimeConversions.h"

#include <chrono>

namespace Ulzo::StudyViews {

namespace {
// The Julian day number of 1 January 1970, day 0 of the chrono count.
constexpr qint64 UnixEpochJulianDay = 2440588;
}

QDate LocalDateTimeConversions::ToDate(EphemerisEngine::LocalDateTime value) {
    // Floor instead of truncation keeps times before 1970 on the right day: one hour before the
    // epoch gives day -1, not 0.
    const auto days = std::chrono::floor<std::chrono::days>(value).time_since_epoch().count();
    return QDate::fromJulianDay(days + UnixEpochJulianDay);
}

EphemerisEngine::LocalDateTime LocalDateTimeConversions::FromDate(const QDate& date) {
    const std::chrono::local_days day{std::chrono::days{date.toJulianDay() - UnixEpochJulianDay}};
    return std::chrono::time_point_cast<EphemerisEngine::Ticks>(day);
}

QTime LocalDateTimeConversions::ToTime(EphemerisEngine::Ticks timeOfDay) {
    // Subtracting the floored day leaves a non-negative rest: -1 h floors to -24 h and yields
    // 23:00.
    const auto inDay = timeOfDay - std::chrono::floor<std::chrono::days>(timeOfDay);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(inDay).count();
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

EphemerisEngine::Ticks LocalDateTimeConversions::FromTime(const QTime& time) {
    return std::chrono::duration_cast<EphemerisEngine::Ticks>(std::chrono::milliseconds{time.msecsSinceStartOfDay()});
}

QDateTime LocalDateTimeConversions::ToDateTime(EphemerisEngine::LocalDateTime value) {
    return QDateTime(ToDate(value), ToTime(value.time_since_epoch()), Qt::UTC);
}

EphemerisEngine::LocalDateTime LocalDateTimeConversions::FromDateTime(const QDateTime& value) {
    return FromDate(value.date()) + FromTime(value.time());
}

}  // namespace Ulzo::StudyViews
