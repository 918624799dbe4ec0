#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Ulzo::TimeZone {

// Offline guess of the IANA time zone of a place, for prefilling a location's
// zone while its coordinates are typed. Right for towns and cities; within a
// kilometre or two of a zone border, or far from anyone, it may pick the
// neighbour. Open sea gets the nautical zone "Etc/GMT±N" (POSIX signs: east of
// Greenwich is minus, so longitude +30 gives "Etc/GMT-2").
//
// Input handling: a latitude beyond ±90 is clamped to the pole, a longitude
// outside ±180 is wrapped around the globe, and NaN or an infinity in either
// gives an empty id, since no zone can be told for it. Never throws otherwise.
class TimeZoneLookup {
public:
    static std::string GetTimeZoneId(double latitude, double longitude);

    // The same answer without allocating; the view refers to static storage.
    static std::string_view FindTimeZoneId(double latitude, double longitude) noexcept;

    // Every id the lookup can return, sorted.
    static std::span<const std::string_view> TimeZoneIds() noexcept;
};

}  // namespace Ulzo::TimeZone
