#include "ephemeris/EphemerisLifetime.h"

#include <cstdlib>

#include "core/Logging.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Compute.h"

namespace Ulzo::EphemerisEngine {

EphemerisLifetime::~EphemerisLifetime() {
    if (!disposed_) CloseEphemeris();
}

std::filesystem::path EphemerisLifetime::ExecutableDirectory() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return executable.parent_path();
}

std::filesystem::path EphemerisLifetime::GetEphemeridesPath(const std::optional<std::filesystem::path>& baseDirectory) {
    const auto directory = baseDirectory ? *baseDirectory : ExecutableDirectory();
    const auto besideExecutable = directory / "Ephemerides";
    std::error_code error;
    if (std::filesystem::is_directory(besideExecutable, error)) return besideExecutable;
    // An installed executable lives in bin/ and its data in share/ulzo/.
    const auto installed = (directory / ".." / "share" / "ulzo" / "Ephemerides").lexically_normal();
    if (std::filesystem::is_directory(installed, error)) return installed;
    // Neither is there: the data check names the folder beside the executable.
    return besideExecutable;
}

EphemerisDataCheck EphemerisLifetime::Initialize(const std::optional<std::filesystem::path>& baseDirectory) {
    // The library gives this variable precedence over any path it is handed,
    // which would silently read other data than the application's own.
    if (const char* overridePath = std::getenv("SE_EPHE_PATH"); overridePath && *overridePath) {
        Core::GetLogger("Vantel.SwissEphemeris.EphemerisLifetime")
            .LogWarning(
                "SE_EPHE_PATH is set to {Path}; the Swiss Ephemeris library reads its data files from there "
                "instead of the application's Ephemerides folder",
                overridePath);
    }
    const std::string folder = GetEphemeridesPath(baseDirectory).string();
    Ephemeris::Initialize(folder);
    return EphemerisDataCheck::Of(folder);
}

void EphemerisLifetime::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    CloseEphemeris();
}

void EphemerisLifetime::CloseEphemeris() noexcept {
    try {
        Ephemeris::CloseThread();
    } catch (...) {
    }
}

}  // namespace Ulzo::EphemerisEngine
