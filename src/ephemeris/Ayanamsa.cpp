/*
 * Builds the list of predefined modes once, on first use, and serves both the validity check and
 * the display name by a linear search of it.
 */
#include "ephemeris/Ayanamsa.h"

#include "ephemeris/Compute.h"

namespace Ulzo::EphemerisEngine {

const std::vector<AyanamsaMode>& LibraryAyanamsaModes() {
    static const std::vector<AyanamsaMode> modes = [] {
        std::vector<AyanamsaMode> listed;
        // A number for which the library has no name is skipped, so positions may differ from mode
        // numbers: search by Mode, never index.
        for (int32_t mode = 0; mode < Compute::PredefinedAyanamsaCount; ++mode)
            if (const char* name = Compute::swe_get_ayanamsa_name(mode)) listed.push_back({mode, name});
        return listed;
    }();
    return modes;
}

bool IsKnownAyanamsaMode(int32_t mode) {
    if (mode == Ayanamsa::UserDefinedMode) return true;
    for (const AyanamsaMode& known : LibraryAyanamsaModes())
        if (known.Mode == mode) return true;
    return false;
}

std::string AyanamsaName(const Ayanamsa& ayanamsa) {
    if (ayanamsa.IsUserDefined()) return "User-defined";
    for (const AyanamsaMode& known : LibraryAyanamsaModes())
        if (known.Mode == ayanamsa.Mode) return known.Name;
    // Reached by numbers that are not listed; -1 shows as "Mode -1".
    return "Mode " + std::to_string(ayanamsa.Mode);
}

}  // namespace Ulzo::EphemerisEngine
