#pragma once

#include <string>

namespace Vantel::SwissEphemeris {

// A named place: the observer of topocentric studies and the zone in which a
// study's local times are read. Mutable and shared by reference, so it has no
// value equality: two locations are the same only when they are one object.
// Holders that need their own instance take a copy.
class Location {
public:
    Location(std::string name, std::string timeZoneId, double latitude, double longitude, double height)
        : Name(std::move(name)), TimeZoneId(std::move(timeZoneId)), Latitude(latitude), Longitude(longitude),
          Height(height) {}
    Location(const Location& source) = default;
    Location& operator=(const Location&) = default;

    std::string Name;
    std::string TimeZoneId;   // IANA zone id
    double Latitude = 0;      // degrees, north positive
    double Longitude = 0;     // degrees, east positive
    double Height = 0;        // feet above sea level

    // Ordinal (UTF-16 code unit) comparison of the names: the list's sort order.
    int CompareTo(const Location& other) const;

    static constexpr double MetresPerFoot = 0.3048;
    double HeightInMetres() const { return Height * MetresPerFoot; }
};

}  // namespace Vantel::SwissEphemeris
