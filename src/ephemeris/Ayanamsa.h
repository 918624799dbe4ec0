#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ulzo::EphemerisEngine {

// Which ayanamsa a sidereal study measures its longitudes from: one of the
// library's own modes, or one the user defines by its value at a reference
// instant (which the library then carries along with precession).
struct Ayanamsa {
    // The library's number for a user-defined ayanamsa.
    static constexpr int32_t UserDefinedMode = 255;
    // Fagan/Bradley, the library's own default: what sidereal studies computed
    // before the choice existed, so workspaces without it keep their numbers.
    static constexpr int32_t DefaultMode = 0;

    int32_t Mode = DefaultMode;
    // A user-defined ayanamsa's reference instant (Julian day, universal
    // time) and its value there in degrees; unused by the library's modes.
    double ReferenceJulianDayUt = 2451545.0;
    double ReferenceValue = 0;

    bool IsUserDefined() const { return Mode == UserDefinedMode; }
    bool IsDefault() const { return Mode == DefaultMode; }
    bool operator==(const Ayanamsa&) const = default;
};

struct AyanamsaMode {
    int32_t Mode = 0;
    std::string Name;
};

// Every mode the installed library predefines, in its order, with its own
// names ("Fagan/Bradley", "Lahiri", ...).
const std::vector<AyanamsaMode>& LibraryAyanamsaModes();

// Whether the number is a mode this library knows: one of its own or the
// user-defined one.
bool IsKnownAyanamsaMode(int32_t mode);

// The name a study shows for its ayanamsa: the library's, or
// "User-defined" for the user's own.
std::string AyanamsaName(const Ayanamsa& ayanamsa);

}  // namespace Ulzo::EphemerisEngine
