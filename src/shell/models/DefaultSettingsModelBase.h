#pragma once

#include <memory>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Vantel::AppShell::Models {

// The values a new study starts from. The location may be missing in a model
// read from a file; whoever hands the model out repairs that first.
class DefaultSettingsModelBase {
public:
    virtual ~DefaultSettingsModelBase() = default;

    std::shared_ptr<SwissEphemeris::Location> Location;
    SwissEphemeris::ZodiacSystem ZodiacSystem = SwissEphemeris::ZodiacSystem::Tropical;
    SwissEphemeris::CoordinateOrigin CoordinateOrigin = SwissEphemeris::CoordinateOrigin::Geocentric;
    SwissEphemeris::ReferencePlane ReferencePlane = SwissEphemeris::ReferencePlane::Ecliptic;
    SwissEphemeris::LocalDateTime StartDateTime;
    SwissEphemeris::LocalDateTime EndDateTime;

    // New York, with its zone looked up from the coordinates.
    static std::shared_ptr<SwissEphemeris::Location> CreateDefaultLocation();

protected:
    DefaultSettingsModelBase();
    // The copy gets its own location object; the source must have one
    // (ArgumentException otherwise).
    DefaultSettingsModelBase(const DefaultSettingsModelBase& source);
    DefaultSettingsModelBase(std::shared_ptr<SwissEphemeris::Location> location, SwissEphemeris::ZodiacSystem zodiacSystem,
                             SwissEphemeris::CoordinateOrigin coordinateOrigin,
                             SwissEphemeris::ReferencePlane referencePlane, SwissEphemeris::LocalDateTime startDateTime,
                             SwissEphemeris::LocalDateTime endDateTime);
    DefaultSettingsModelBase& operator=(const DefaultSettingsModelBase&) = delete;
};

}  // namespace Vantel::AppShell::Models
