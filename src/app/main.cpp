#include <iostream>

#include "Vantel/SwissEphemeris/EphemerisLifetime.h"

// Until the main window exists the executable checks its data files and says
// where it stands.
int main() {
    using namespace Vantel::SwissEphemeris;
    const EphemerisDataCheck check = EphemerisLifetime::Initialize();
    const std::string problem = check.Describe("Reinstalling the application restores them.");
    if (!problem.empty()) {
        std::cerr << "Ephemeris Files Missing: " << problem << '\n';
        return 1;
    }
    std::cout << "Ulzo: Swiss Ephemeris data files found in " << check.Directory << '\n';
    return 0;
}
