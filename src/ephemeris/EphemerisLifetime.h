#pragma once

#include <filesystem>
#include <optional>

#include "ephemeris/EphemerisDataCheck.h"

namespace Ulzo::EphemerisEngine {

// Points the library at the "Ephemerides" folder once at start-up, and closes
// it when the application's container lets go of it. The folder is the one
// beside the executable (the build tree), else the installed layout's
// "../share/ulzo/Ephemerides".
class EphemerisLifetime {
public:
    EphemerisLifetime() = default;
    EphemerisLifetime(const EphemerisLifetime&) = delete;
    EphemerisLifetime& operator=(const EphemerisLifetime&) = delete;
    ~EphemerisLifetime();

    // Sets the data path (on the calling thread too) and checks the core files.
    // `baseDirectory` replaces the executable's folder (tests use it).
    static EphemerisDataCheck Initialize(const std::optional<std::filesystem::path>& baseDirectory = std::nullopt);
    // The data folder for an executable in `baseDirectory` (default: this one's).
    static std::filesystem::path GetEphemeridesPath(const std::optional<std::filesystem::path>& baseDirectory = std::nullopt);
    static std::filesystem::path ExecutableDirectory();

    void Dispose();

private:
    static void CloseEphemeris() noexcept;
    bool disposed_ = false;
};

}  // namespace Ulzo::EphemerisEngine
