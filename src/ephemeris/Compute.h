#pragma once

#include <cstdint>

namespace Ulzo::EphemerisEngine {

// The only door to the Swiss Ephemeris library: the fifteen entry points the system
// uses, with the argument forms the callers rely on. Paths are UTF-8 (the
// library opens them with the C runtime, which takes bytes as they are).
// Functions that can fail take a caller-owned buffer of `ErrorTextCapacity`
// characters and report failure by a negative result; nothing here throws.
// The library itself writes into a much larger buffer of the binding's own,
// since some of its texts outgrow its documented size; the caller gets the
// text cut to its buffer and always terminated.
class Compute {
public:
    static constexpr int ErrorTextCapacity = 256;
    // How many ayanamsa modes the library predefines, numbered from 0.
    static const int32_t PredefinedAyanamsaCount;
    // Added to a user-defined mode, its reference instant is universal time.
    static constexpr int32_t UserAyanamsaInUniversalTime = 1024;

    static void swe_set_ephe_path(const char* path);
    static void swe_close();
    static void swe_set_topo(double geoLongitude, double geoLatitude, double altitudeMetres);
    static int32_t swe_calc_ut_ptr(double julDayUt, int32_t body, int32_t flags, double* values6, char* errorText);
    // The same at a Julian day of terrestrial time.
    static int32_t swe_calc_ptr(double julDayTt, int32_t body, int32_t flags, double* values6, char* errorText);
    static void swe_utc_time_zone(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds,
                                  double timeZoneHours, int32_t* yearOut, int32_t* monthOut, int32_t* dayOut,
                                  int32_t* hourOut, int32_t* minuteOut, double* secondsOut);
    static int32_t swe_utc_to_jd(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds,
                                 int32_t calendarFlag, double* julDays2, char* errorText);
    static void swe_jdut1_to_utc(double julDayUt1, int32_t calendarFlag, int32_t* year, int32_t* month, int32_t* day,
                                 int32_t* hour, int32_t* minute, double* seconds);
    static double swe_deltat_ex(double julDay, int32_t ephemerisFlags, char* errorText);
    // The library's version, "2.10.03".
    static const char* swe_version();
    // The calling thread's ayanamsa for sidereal positions from now on.
    static void swe_set_sid_mode(int32_t mode, double referenceJulianDay, double referenceValue);
    // The library's name of a mode; null for a number it does not know.
    static const char* swe_get_ayanamsa_name(int32_t mode);
    static int32_t swe_get_ayanamsa_ex_ut(double julDayUt, int32_t ephemerisFlags, double* ayanamsa, char* errorText);
    static int32_t swe_get_ayanamsa_ex(double julDayTt, int32_t ephemerisFlags, double* ayanamsa, char* errorText);
    static int32_t swe_houses_ex2_ptr(double julDayUt, int32_t flags, double geoLatitude, double geoLongitude,
                                      int32_t houseSystem, double* cusps, double* angles, double* cuspSpeeds,
                                      double* angleSpeeds, char* errorText);
};

// Flag values the system combines, with the library's meaning.
namespace Flags {
inline constexpr int32_t SwissEphemeris = 2;
inline constexpr int32_t MoshierEphemeris = 4;
inline constexpr int32_t Heliocentric = 8;
inline constexpr int32_t TruePosition = 16;
inline constexpr int32_t Speed = 256;
inline constexpr int32_t NoGravitationalDeflection = 512;
inline constexpr int32_t NoAberration = 1024;
inline constexpr int32_t Equatorial = 2048;
inline constexpr int32_t Rectangular = 4096;
inline constexpr int32_t Barycentric = 16384;
inline constexpr int32_t Topocentric = 32768;
inline constexpr int32_t Sidereal = 65536;
inline constexpr int32_t GregorianCalendar = 1;
}  // namespace Flags

}  // namespace Ulzo::EphemerisEngine
