/*
 * Fills the settings a new study starts from in one of three ways: built-in values, a copy of
 * another model, or values given by the caller. The ways differ in who owns the location: the
 * first two make a new object, the last keeps the caller's.
 */
#include "workspace_models/DefaultSettingsModelBase.h"

#include "core/Exceptions.h"
#include "timezone/TimeZoneLookup.h"

namespace Ulzo::WorkspaceModels {

using namespace Ulzo::EphemerisEngine;

std::shared_ptr<EphemerisEngine::Location> DefaultSettingsModelBase::CreateDefaultLocation() {
    constexpr double latitude = 40.71278;
    constexpr double longitude = -74.00597;
    return std::make_shared<EphemerisEngine::Location>(
        "New York, NY", Ulzo::TimeZone::TimeZoneLookup::GetTimeZoneId(latitude, longitude), latitude, longitude, 33.0);
}

DefaultSettingsModelBase::DefaultSettingsModelBase()
    : Location(CreateDefaultLocation()), StartDateTime(MakeLocalDateTime(2000, 1, 1)),
      EndDateTime(MakeLocalDateTime(2030, 1, 1)) {}

// The location is left out of the initializers and stays null until the source's has been checked.
// Copying the object, not the pointer, keeps a change to the copy's location from reaching the
// source.
DefaultSettingsModelBase::DefaultSettingsModelBase(const DefaultSettingsModelBase& source)
    : ZodiacSystem(source.ZodiacSystem), CoordinateOrigin(source.CoordinateOrigin),
      ReferencePlane(source.ReferencePlane), StartDateTime(source.StartDateTime), EndDateTime(source.EndDateTime) {
    if (!source.Location)
        throw Core::ArgumentException("The default settings to copy have no location. (Parameter 'source')");
    Location = std::make_shared<EphemerisEngine::Location>(*source.Location);
}

// Takes the pointer as given, null included; a model built with null cannot be copied until it
// gets a location.
DefaultSettingsModelBase::DefaultSettingsModelBase(std::shared_ptr<EphemerisEngine::Location> location,
                                                   EphemerisEngine::ZodiacSystem zodiacSystem,
                                                   EphemerisEngine::CoordinateOrigin coordinateOrigin,
                                                   EphemerisEngine::ReferencePlane referencePlane,
                                                   LocalDateTime startDateTime, LocalDateTime endDateTime)
    : Location(std::move(location)),
      ZodiacSystem(zodiacSystem),
      CoordinateOrigin(coordinateOrigin),
      ReferencePlane(referencePlane),
      StartDateTime(startDateTime),
      EndDateTime(endDateTime) {}

}  // namespace Ulzo::WorkspaceModels
