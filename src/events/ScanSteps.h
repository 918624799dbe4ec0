#pragma once

#include <cstdint>

#include "ephemeris/StudyEnums.h"

namespace Ulzo::Events {

// The scan step of a body, in days: short enough that between two samples
// its motion cannot turn twice, nor a quantity it moves cross one level twice
// without its speed changing sign at one of the samples' sides.
double ScanStepDays(int32_t body, Ulzo::EphemerisEngine::CoordinateOrigin origin);

}  // namespace Ulzo::Events
