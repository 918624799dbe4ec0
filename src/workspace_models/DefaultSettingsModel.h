#pragma once

#include "records/SettingsBeyondSchema2.h"
#include "workspace_models/DefaultSettingsModelBase.h"

namespace Ulzo::WorkspaceModels {

class DefaultSettingsModel : public WorkspaceModels::DefaultSettingsModelBase {
public:
    DefaultSettingsModel() = default;
    DefaultSettingsModel(const DefaultSettingsModel& source) = default;
    // Keeps the location object as given; the JSON reader builds models this way.
    DefaultSettingsModel(std::shared_ptr<Ulzo::EphemerisEngine::Location> location,
                         Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem,
                         Ulzo::EphemerisEngine::CoordinateOrigin coordinateOrigin,
                         Ulzo::EphemerisEngine::ReferencePlane referencePlane,
                         Ulzo::EphemerisEngine::LocalDateTime startDateTime,
                         Ulzo::EphemerisEngine::LocalDateTime endDateTime)
        : DefaultSettingsModelBase(std::move(location), zodiacSystem, coordinateOrigin, referencePlane, startDateTime,
                                   endDateTime) {}

    // Time of day of a study's first record.
    Ulzo::EphemerisEngine::Ticks StartTime{0};
    int Interval = 1;
    Ulzo::EphemerisEngine::TimeUnit TimeUnit = Ulzo::EphemerisEngine::TimeUnit::Days;
    // The time scale, clock, ayanamsa, cell format and time columns a new
    // study takes; as studies had them before they existed unless chosen.
    Ulzo::Records::SettingsBeyondSchema2 BeyondSchema2;

    // Whether a workspace file of schema 2 has no place for them.
    bool UsesSettingsBeyondSchema2() const { return !BeyondSchema2.IsDefault(); }
};

}  // namespace Ulzo::WorkspaceModels
