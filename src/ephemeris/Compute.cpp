/*
 * Forwards each call to the C function of the same name in the Swiss Ephemeris library and adds no
 * checks of its own. Calls that yield an error text go through WithErrorRoom, which stands between
 * the library's buffer and the caller's; number results go straight into the caller's arrays. The
 * ephemeris path, the observer's place and the sidereal mode are settings the library keeps, so
 * they must be set before the calculations that depend on them.
 */
#include "ephemeris/Compute.h"

#include <swephexp.h>

#include <cstring>

// The header repeats this library value so that its users need not include swephexp.h; a library
// with another value stops the build here.
static_assert(SE_SIDBIT_USER_UT == Ulzo::EphemerisEngine::Compute::UserAyanamsaInUniversalTime,
              "the user-defined ayanamsa's time flag must be the library's");

static_assert(AS_MAXCH == Ulzo::EphemerisEngine::Compute::ErrorTextCapacity,
              "error buffers must match the library's own text size");

namespace Ulzo::EphemerisEngine {
namespace {

// The library documents AS_MAXCH characters for its error texts but formats
// some of them without a bound: a number printed in full ("invalid time:
// 0:0:-900…0.00") runs past 300 characters. It therefore writes into room of
// its own, many times that size, and the caller receives the text cut to its
// buffer, always terminated.
constexpr size_t kLibraryErrorRoom = 16 * AS_MAXCH;
constexpr size_t kCallerCapacity = Compute::ErrorTextCapacity;

// Runs call with a roomy buffer on the stack and hands its result back unchanged, whatever its
// type. The caller's text is copied in first, so it is still there afterwards if the library
// writes nothing. With a null errorText the room starts empty and the library's message is
// dropped.
template <class Call>
auto WithErrorRoom(char* errorText, Call call) {
    char room[kLibraryErrorRoom];
    // Reads at most 255 characters, so even a caller's buffer without a terminator is not read
    // past its end.
    const size_t given = errorText ? strnlen(errorText, kCallerCapacity - 1) : 0;
    if (given > 0) std::memcpy(room, errorText, given);
    room[given] = '\0';
    const auto result = call(room);
    if (errorText) {
        // The cut to 255 characters leaves the last place for the terminator.
        const size_t written = strnlen(room, kCallerCapacity - 1);
        std::memcpy(errorText, room, written);
        errorText[written] = '\0';
    }
    return result;
}

}  // namespace

// Defined here rather than in the header because its value comes from swephexp.h.
const int32_t Compute::PredefinedAyanamsaCount = SE_NSIDM_PREDEF;

const char* Compute::swe_version() {
    // Both statics are initialised once, even with several threads, so the library fills the
    // buffer a single time and later calls return the same pointer.
    static char version[AS_MAXCH] = {};
    static const char* const text = ::swe_version(version);
    return text;
}

void Compute::swe_set_sid_mode(int32_t mode, double referenceJulianDay, double referenceValue) {
    ::swe_set_sid_mode(mode, referenceJulianDay, referenceValue);
}

const char* Compute::swe_get_ayanamsa_name(int32_t mode) { return ::swe_get_ayanamsa_name(mode); }

void Compute::swe_set_ephe_path(const char* path) { ::swe_set_ephe_path(const_cast<char*>(path)); }

// The leading :: matters: without it the name would find this member, which would then call itself
// without end.
void Compute::swe_close() { ::swe_close(); }

void Compute::swe_set_topo(double geoLongitude, double geoLatitude, double altitudeMetres) {
    ::swe_set_topo(geoLongitude, geoLatitude, altitudeMetres);
}

// The lambda may capture by reference because WithErrorRoom calls it before returning.
int32_t Compute::swe_calc_ut_ptr(double julDayUt, int32_t body, int32_t flags, double* values6, char* errorText) {
    return WithErrorRoom(errorText, [&](char* room) { return ::swe_calc_ut(julDayUt, body, flags, values6, room); });
}

int32_t Compute::swe_calc_ptr(double julDayTt, int32_t body, int32_t flags, double* values6, char* errorText) {
    return WithErrorRoom(errorText, [&](char* room) { return ::swe_calc(julDayTt, body, flags, values6, room); });
}

// There is no result or error text to report a bad field, so DateTimeUTC checks the fields before
// it calls this.
void Compute::swe_utc_time_zone(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds,
                                double timeZoneHours, int32_t* yearOut, int32_t* monthOut, int32_t* dayOut,
                                int32_t* hourOut, int32_t* minuteOut, double* secondsOut) {
    ::swe_utc_time_zone(year, month, day, hour, minute, seconds, timeZoneHours, yearOut, monthOut, dayOut, hourOut,
                        minuteOut, secondsOut);
}

// On success julDays2[0] is terrestrial time and julDays2[1] is UT1; the array must hold both.
int32_t Compute::swe_utc_to_jd(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds,
                               int32_t calendarFlag, double* julDays2, char* errorText) {
    return WithErrorRoom(errorText, [&](char* room) {
        return ::swe_utc_to_jd(year, month, day, hour, minute, seconds, calendarFlag, julDays2, room);
    });
}

void Compute::swe_jdut1_to_utc(double julDayUt1, int32_t calendarFlag, int32_t* year, int32_t* month, int32_t* day,
                               int32_t* hour, int32_t* minute, double* seconds) {
    ::swe_jdut1_to_utc(julDayUt1, calendarFlag, year, month, day, hour, minute, seconds);
}

// Returns the value itself rather than a status, so WithErrorRoom passes a double through here.
double Compute::swe_deltat_ex(double julDay, int32_t ephemerisFlags, char* errorText) {
    return WithErrorRoom(errorText, [&](char* room) { return ::swe_deltat_ex(julDay, ephemerisFlags, room); });
}

int32_t Compute::swe_get_ayanamsa_ex_ut(double julDayUt, int32_t ephemerisFlags, double* ayanamsa, char* errorText) {
    return WithErrorRoom(
        errorText, [&](char* room) { return ::swe_get_ayanamsa_ex_ut(julDayUt, ephemerisFlags, ayanamsa, room); });
}

int32_t Compute::swe_get_ayanamsa_ex(double julDayTt, int32_t ephemerisFlags, double* ayanamsa, char* errorText) {
    return WithErrorRoom(errorText,
                         [&](char* room) { return ::swe_get_ayanamsa_ex(julDayTt, ephemerisFlags, ayanamsa, room); });
}

int32_t Compute::swe_houses_ex2_ptr(double julDayUt, int32_t flags, double geoLatitude, double geoLongitude,
                                    int32_t houseSystem, double* cusps, double* angles, double* cuspSpeeds,
                                    double* angleSpeeds, char* errorText) {
    return WithErrorRoom(errorText, [&](char* room) {
        return ::swe_houses_ex2(julDayUt, flags, geoLatitude, geoLongitude, houseSystem, cusps, angles, cuspSpeeds,
                                angleSpeeds, room);
    });
}

}  // namespace Ulzo::EphemerisEngine
