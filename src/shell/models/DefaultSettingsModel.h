#pragma once

#include "shell/models/DefaultSettingsModelBase.h"

namespace Ulzo::Models {

class DefaultSettingsModel : public Vantel::AppShell::Models::DefaultSettingsModelBase {
public:
    DefaultSettingsModel() = default;
    DefaultSettingsModel(const DefaultSettingsModel& source) = default;
    // Keeps the location object as given; the JSON reader builds models this way.
    DefaultSettingsModel(std::shared_ptr<Vantel::SwissEphemeris::Location> location,
                         Vantel::SwissEphemeris::ZodiacSystem zodiacSystem,
                         Vantel::SwissEphemeris::CoordinateOrigin coordinateOrigin,
                         Vantel::SwissEphemeris::ReferencePlane referencePlane,
                         Vantel::SwissEphemeris::LocalDateTime startDateTime,
                         Vantel::SwissEphemeris::LocalDateTime endDateTime)
        : DefaultSettingsModelBase(std::move(location), zodiacSystem, coordinateOrigin, referencePlane, startDateTime,
                                   endDateTime) {}

    // Time of day of a study's first record.
    Vantel::SwissEphemeris::Ticks StartTime{0};
    int Interval = 1;
    Vantel::SwissEphemeris::TimeUnit TimeUnit = Vantel::SwissEphemeris::TimeUnit::Days;
};

}  // namespace Ulzo::Models
