#include "Vantel/SwissEphemeris/Location.h"

#include "Vantel/OrdinalText.h"

namespace Vantel::SwissEphemeris {

int Location::CompareTo(const Location& other) const { return CompareOrdinal(Name, other.Name); }

}  // namespace Vantel::SwissEphemeris
