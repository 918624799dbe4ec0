/*
 * Orders locations by name alone; coordinates and zone never break a tie.
 */
#include "ephemeris/Location.h"

#include "core/OrdinalText.h"

namespace Ulzo::EphemerisEngine {

int Location::CompareTo(const Location& other) const { return Core::CompareOrdinal(Name, other.Name); }

}  // namespace Ulzo::EphemerisEngine
