#pragma once

#include <string>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::StudyViewModels {

// What a study's dates and its Date Time column are read in, as the date
// fields and the column's tooltip name it: for local time the zone and its
// offset from UTC at the start ("America/New_York, UTC−05:00"); otherwise
// the scale.
std::string StudyClockText(const EphemerisEngine::Location& location, EphemerisEngine::LocalDateTime start,
                           EphemerisEngine::TimeScale scale);

}  // namespace Ulzo::StudyViewModels
