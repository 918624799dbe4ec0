#pragma once

#include <QObject>
#include <string>

#include "ephemeris/Location.h"

namespace Ulzo::Editors {

// An editable row of a place: a name, a time zone that follows the
// coordinates, and coordinates and height that accept only sound values.
// Rejected values are dropped without a word and announce nothing.
class ObservableGeoItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::string Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(std::string TimeZoneId READ TimeZoneId NOTIFY TimeZoneIdChanged)
    Q_PROPERTY(double Latitude READ Latitude WRITE SetLatitude NOTIFY LatitudeChanged)
    Q_PROPERTY(double Longitude READ Longitude WRITE SetLongitude NOTIFY LongitudeChanged)
    Q_PROPERTY(double Height READ Height WRITE SetHeight NOTIFY HeightChanged)

public:
    const std::string& Name() const { return name_; }
    void SetName(std::string value);

    // Set by the row itself, from its coordinates.
    const std::string& TimeZoneId() const { return timeZoneId_; }

    // Degrees, -90 to 90, north positive.
    double Latitude() const { return latitude_; }
    void SetLatitude(double value);
    // Degrees, -180 to 180, east positive.
    double Longitude() const { return longitude_; }
    void SetLongitude(double value);
    // Feet, -1,000,000 to 1,000,000.
    double Height() const { return height_; }
    void SetHeight(double value);

    static bool IsValidLatitude(double value) { return EphemerisEngine::Location::IsValidLatitude(value); }
    static bool IsValidLongitude(double value) { return EphemerisEngine::Location::IsValidLongitude(value); }
    static bool IsValidHeight(double value) { return EphemerisEngine::Location::IsValidHeight(value); }

    // Looks the zone up for the current coordinates.
    void UpdateTimeZoneId();

signals:
    void NameChanged();
    void TimeZoneIdChanged();
    void LatitudeChanged();
    void LongitudeChanged();
    void HeightChanged();

protected:
    ObservableGeoItem() = default;
    // The values as they are, unchecked and without a lookup.
    ObservableGeoItem(std::string name, std::string timeZoneId, double latitude, double longitude, double height);

private:
    std::string name_;
    std::string timeZoneId_;
    double latitude_ = 0;
    double longitude_ = 0;
    double height_ = 0;
};

}  // namespace Ulzo::Editors
