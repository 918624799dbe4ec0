#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

class DateTimeLST;
class IanaTimeZone;

// A civil date and time in UTC with the Julian day number (UT1) at which the
// library is asked for positions. Immutable; every operation returns a new
// value. Two date-times are equal when their Julian day numbers are.
//
// Fields are checked before they reach the library: a field outside its range
// (month 13, 24:00, 30 February, seconds outside [0, 61)) throws
// ArgumentOutOfRangeException. What the library still rejects (a leap second
// where none was inserted) throws SwissEphemerisTimeException with its text.
class DateTimeUTC {
public:
    DateTimeUTC(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds);
    // The fields are a local time at a fixed offset (hours east of UTC).
    DateTimeUTC(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds,
                double timeZone);
    explicit DateTimeUTC(const DateTimeLST& dateTimeLst);
    // A wall-clock time in a zone of the time-zone database. Throws
    // TimeZoneNotFoundException for an unknown zone and
    // ArgumentOutOfRangeException when the instant lies after year 9999. The
    // first hours of year 1 in a zone east of UTC give an instant in year 0.
    DateTimeUTC(LocalDateTime localDateTime, std::string_view timeZoneId,
                AmbiguousTimeResolution resolution = AmbiguousTimeResolution::Default);
    DateTimeUTC(LocalDateTime localDateTime, const IanaTimeZone& zone,
                AmbiguousTimeResolution resolution = AmbiguousTimeResolution::Default);
    // Keeps the given number; the fields come from the library.
    explicit DateTimeUTC(double julDayNbr);

    int32_t Year() const { return year_; }
    int32_t Month() const { return month_; }
    int32_t Day() const { return day_; }
    int32_t Hour() const { return hour_; }
    int32_t Minute() const { return minute_; }
    double Seconds() const { return seconds_; }
    double JulianDayNbr() const { return julianDayNbr_; }

    // 2024-03-10T07:30:05.250: seconds cut (not rounded) to milliseconds.
    std::string ToString() const;
    // The inverse of ToString; a blank may stand for the "T". Throws
    // ArgumentOutOfRangeException for a text too short or a field outside its
    // range, FormatException for a field that is not a number,
    // SwissEphemerisTimeException for a leap second the library rejects.
    static DateTimeUTC Parse(std::string_view text);

    // The wall-clock time of this instant in a zone. Throws
    // ArgumentOutOfRangeException when that falls before year 1.
    LocalDateTime ToDateTime(std::string_view timeZoneId) const;
    LocalDateTime ToDateTime(const IanaTimeZone& zone) const;

    DateTimeUTC AddSeconds(int32_t seconds) const;
    // Adds minutes and *replaces* the seconds.
    DateTimeUTC AddTime(int64_t minutes, double seconds) const;
    DateTimeUTC AddDays(int32_t days) const;
    // Month and year steps clamp the day to the new month's length.
    DateTimeUTC AddMonths(int32_t months) const;
    DateTimeUTC AddYears(int32_t years) const;

    friend bool operator==(const DateTimeUTC& a, const DateTimeUTC& b) {
        return a.julianDayNbr_ == b.julianDayNbr_ || (std::isnan(a.julianDayNbr_) && std::isnan(b.julianDayNbr_));
    }

private:
    struct FromUtcInstant {};
    DateTimeUTC(FromUtcInstant, UtcDateTime utc);
    // The library's Julian day (UT1) of civil UTC fields.
    static double JulianDayOf(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds);
    // Keeps fields the library gave, each within its byte.
    void KeepFields(int32_t month, int32_t day, int32_t hour, int32_t minute);
    // Same civil fields at another date.
    DateTimeUTC WithDate(int64_t year, int64_t month, int64_t day) const;

    // Checked fields in a byte each: a record holds one of these per row.
    int32_t year_;
    int8_t month_;
    int8_t day_;
    int8_t hour_;
    int8_t minute_;
    double seconds_;
    double julianDayNbr_;
};

}  // namespace Ulzo::EphemerisEngine

template <>
struct std::hash<Ulzo::EphemerisEngine::DateTimeUTC> {
    size_t operator()(const Ulzo::EphemerisEngine::DateTimeUTC& value) const noexcept {
        // Every NaN is equal to every other, so they must share one hash.
        const double jd = value.JulianDayNbr();
        return std::isnan(jd) ? 0 : std::hash<double>{}(jd);
    }
};
