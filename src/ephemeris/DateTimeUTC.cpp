/*
 * Builds UTC date-times from civil fields, from a local time at a fixed offset or from a Julian
 * day number, and writes them as text. Civil fields pass through Check and then the library, which
 * supplies the Julian day; a number takes the opposite way and gets its fields from the library.
 * Each constructor leaves the fields and the number both filled.
 */
#include "ephemeris/DateTimeUTC.h"

#include "ephemeris/DateTimeLST.h"
#include "ephemeris/DateTimeExceptions.h"
#include "DateTimeFields.h"
#include "DateTimeText.h"
#include "ephemeris/Compute.h"

namespace Ulzo::EphemerisEngine {

namespace Flags = Ulzo::EphemerisEngine::Flags;

// Runs once per time step of every generation run, so the buffers are the
// thread's own and reused: no allocation after a thread's first call.
double DateTimeUTC::JulianDayOf(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                double seconds) {
    Check(year, month, day, hour, minute, seconds);
    thread_local char errorText[Compute::ErrorTextCapacity];
    thread_local double julianDays[2];
    // The buffer still holds the last call's text, and Compute passes that text on to the library.
    // Without this reset, a failure that wrote no message could be reported with an older one.
    errorText[0] = '\0';
    julianDays[0] = julianDays[1] = 0;
    if (Compute::swe_utc_to_jd(year, month, day, hour, minute, seconds, Flags::GregorianCalendar, julianDays,
                               errorText) < 0)
        throw SwissEphemerisTimeException(errorText);
    return julianDays[1];  // UT1; [0] is terrestrial time
}

// The Julian day checks the fields before the narrowed ones are kept.
DateTimeUTC::DateTimeUTC(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds)
    : year_(year),
      month_(static_cast<int8_t>(month)),
      day_(static_cast<int8_t>(day)),
      hour_(static_cast<int8_t>(hour)),
      minute_(static_cast<int8_t>(minute)),
      seconds_(seconds),
      julianDayNbr_(JulianDayOf(year, month, day, hour, minute, seconds)) {}

// The local fields are checked first because the conversion cannot report an error. JulianDayOf
// checks the UTC result again: 23:30 on 31 December of year 100000 at offset -1 falls in year
// 100001 and throws.
DateTimeUTC::DateTimeUTC(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds,
                         double timeZone) {
    Check(year, month, day, hour, minute, seconds);
    CheckOffset(timeZone);
    // The library writes through int32_t pointers, so the one-byte members cannot receive these
    // directly.
    int32_t utcMonth = 0, utcDay = 0, utcHour = 0, utcMinute = 0;
    Compute::swe_utc_time_zone(year, month, day, hour, minute, seconds, timeZone, &year_, &utcMonth, &utcDay, &utcHour,
                               &utcMinute, &seconds_);
    julianDayNbr_ = JulianDayOf(year_, utcMonth, utcDay, utcHour, utcMinute, seconds_);
    KeepFields(utcMonth, utcDay, utcHour, utcMinute);
}

DateTimeUTC::DateTimeUTC(const DateTimeLST& lst)
    : DateTimeUTC(lst.Year(), lst.Month(), lst.Day(), lst.Hour(), lst.Minute(), lst.Seconds(), lst.TimeZone()) {}

// The number is kept as given, not recomputed from the fields, because equality and hash rest on
// it alone.
DateTimeUTC::DateTimeUTC(double julDayNbr) : julianDayNbr_(julDayNbr) {
    int32_t month = 0, day = 0, hour = 0, minute = 0;
    Compute::swe_jdut1_to_utc(julDayNbr, Flags::GregorianCalendar, &year_, &month, &day, &hour, &minute, &seconds_);
    KeepFields(month, day, hour, minute);
}

// The casts check nothing; values up to 59 fit easily in a byte.
void DateTimeUTC::KeepFields(int32_t month, int32_t day, int32_t hour, int32_t minute) {
    month_ = static_cast<int8_t>(month);
    day_ = static_cast<int8_t>(day);
    hour_ = static_cast<int8_t>(hour);
    minute_ = static_cast<int8_t>(minute);
}

std::string DateTimeUTC::ToString() const {
    std::string text;
    // The longest text for a year in range has 26 characters, so the string does not grow again.
    text.reserve(TimestampCapacity);
    AppendTimestamp(text, year_, month_, day_, hour_, minute_, seconds_);
    return text;
}

}  // namespace Ulzo::EphemerisEngine
