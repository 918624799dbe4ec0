#pragma once

#include <memory>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::WorkspaceModels {

// The values a new study starts from. The location may be missing in a model
// read from a file; whoever hands the model out repairs that first.
class DefaultSettingsModelBase {
public:
    virtual ~DefaultSettingsModelBase() = default;

    std::shared_ptr<EphemerisEngine::Location> Location;
    EphemerisEngine::ZodiacSystem ZodiacSystem = EphemerisEngine::ZodiacSystem::Tropical;
    EphemerisEngine::CoordinateOrigin CoordinateOrigin = EphemerisEngine::CoordinateOrigin::Geocentric;
    EphemerisEngine::ReferencePlane ReferencePlane = EphemerisEngine::ReferencePlane::Ecliptic;
    EphemerisEngine::LocalDateTime StartDateTime;
    EphemerisEngine::LocalDateTime EndDateTime;

    // New York, with its zone looked up from the coordinates.
    static std::shared_ptr<EphemerisEngine::Location> CreateDefaultLocation();

protected:
    DefaultSettingsModelBase();
    // The copy gets its own location object; the source must have one
    // (ArgumentException otherwise).
    DefaultSettingsModelBase(const DefaultSettingsModelBase& source);
    DefaultSettingsModelBase(std::shared_ptr<EphemerisEngine::Location> location,
                             EphemerisEngine::ZodiacSystem zodiacSystem,
                             EphemerisEngine::CoordinateOrigin coordinateOrigin,
                             EphemerisEngine::ReferencePlane referencePlane,
                             EphemerisEngine::LocalDateTime startDateTime, EphemerisEngine::LocalDateTime endDateTime);
    DefaultSettingsModelBase& operator=(const DefaultSettingsModelBase&) = delete;
};

}  // namespace Ulzo::WorkspaceModels
