#pragma once

#include <string>

#include "ephemeris/LocalDateTime.h"

namespace Ulzo::EphemerisEngine {

// "2024-03-05T13:04:05": a wall-clock time to the second, as the workspace
// file and the export header write it.
std::string IsoSecondsText(LocalDateTime value);

}  // namespace Ulzo::EphemerisEngine
