#include "ephemeris/Location.h"

#include "core/OrdinalText.h"

namespace Vantel::SwissEphemeris {

int Location::CompareTo(const Location& other) const { return CompareOrdinal(Name, other.Name); }

}  // namespace Vantel::SwissEphemeris
