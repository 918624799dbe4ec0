#pragma once

#include <string>

namespace Ulzo::EphemerisEngine {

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

    // The values a location may hold, wherever it comes from (the locations
    // editor, a list or workspace file): the height's range takes in every
    // place on Earth and the air above it with room to spare, and keeps the
    // library's topocentric positions finite.
    static constexpr double MaxLatitude = 90;
    static constexpr double MaxLongitude = 180;
    static constexpr double MaxHeight = 1'000'000;  // feet, above or below sea level
    static bool IsValidLatitude(double value) { return value >= -MaxLatitude && value <= MaxLatitude; }
    static bool IsValidLongitude(double value) { return value >= -MaxLongitude && value <= MaxLongitude; }
    static bool IsValidHeight(double value) { return value >= -MaxHeight && value <= MaxHeight; }

    static constexpr double MetresPerFoot = 0.3048;
    double HeightInMetres() const { return Height * MetresPerFoot; }
};

}  // namespace Ulzo::EphemerisEngine
