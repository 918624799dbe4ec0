/*
 * Builds the settings that new studies start from in three ways: from fixed defaults, as a copy of
 * another model, or from given members. The default path makes its location through
 * CreateDefaultLocation and leaves the zodiac, origin and plane to the initializers in the class.
 * The copy path insists on a location and clones it, while the memberwise path takes whatever
 * pointer it gets.
 */
#include "shell/models/DefaultSettingsModelBase.h"

#include "core/Exceptions.h"
#include "timezone/TimeZoneLookup.h"

namespace Vantel::AppShell::Models {

using namespace SwissEphemeris;

std::shared_ptr<SwissEphemeris::Location> DefaultSettingsModelBase::CreateDefaultLocation() {
    constexpr double latitude = 40.71278;
    constexpr double longitude = -74.00597;
    return std::make_shared<SwissEphemeris::Location>("New York, NY", Infrastructure::TimeZoneLookup::GetTimeZoneId(latitude, longitude),
                                      latitude, longitude, 33.0);
}

DefaultSettingsModelBase::DefaultSettingsModelBase()
    : Location(CreateDefaultLocation()), StartDateTime(MakeLocalDateTime(2000, 1, 1)),
      EndDateTime(MakeLocalDateTime(2030, 1, 1)) {}

DefaultSettingsModelBase::DefaultSettingsModelBase(const DefaultSettingsModelBase& source)
    : ZodiacSystem(source.ZodiacSystem), CoordinateOrigin(source.CoordinateOrigin),
      ReferencePlane(source.ReferencePlane), StartDateTime(source.StartDateTime), EndDateTime(source.EndDateTime) {
    // Location is still null here, since the initializer list leaves it out. The check has to come
    // before the dereference below, which is undefined for a null pointer.
    if (!source.Location) throw ArgumentException("The default settings to copy have no location. (Parameter 'source')");
    Location = std::make_shared<SwissEphemeris::Location>(*source.Location);
}

// Shares the caller's location object instead of cloning it, and accepts null; the copy
// constructor above throws for a model built that way.
DefaultSettingsModelBase::DefaultSettingsModelBase(std::shared_ptr<SwissEphemeris::Location> location,
                                                   SwissEphemeris::ZodiacSystem zodiacSystem,
                                                   SwissEphemeris::CoordinateOrigin coordinateOrigin,
                                                   SwissEphemeris::ReferencePlane referencePlane,
                                                   LocalDateTime startDateTime, LocalDateTime endDateTime)
    : Location(std::move(location)), ZodiacSystem(zodiacSystem), CoordinateOrigin(coordinateOrigin),
      ReferencePlane(referencePlane), StartDateTime(startDateTime), EndDateTime(endDateTime) {}

}  // namespace Vantel::AppShell::Models
