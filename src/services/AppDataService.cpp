/*
 * Works out where the application's files live and creates a folder only when a caller asks for
 * it. The constructors fix both paths once the names are checked, and the getters pass a path and
 * its flag through Ensure, which goes to the disk until a creation has succeeded.
 */
#include "services/AppDataService.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "core/Exceptions.h"
#include "services/FileSystem.h"

namespace Ulzo::Services {

namespace fs = std::filesystem;

namespace {

// The check comes before the name is joined to a path, because joining an absolute name would
// discard the data folder in front of it.
const std::string& CheckedName(const std::string& name, const char* argumentName) {
    if (!PathSafety::IsPlainFileName(name))
        throw Core::ArgumentException(std::string(argumentName) + " must be a plain folder name");
    return name;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    // Reached when HOME is unset, empty or relative. getpwuid_r keeps its strings in this buffer,
    // so pw_dir must become a path before the function returns.
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/')
        return found->pw_dir;
    throw Core::InvalidOperationException("The home folder of the user is unknown.");
}

}  // namespace

fs::path AppDataService::LocalApplicationDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') return dataHome;
    return HomeFolder() / ".local" / "share";
}

AppDataService::AppDataService(const std::string& productName, const std::optional<std::string>& sharedName)
    : AppDataService(LocalApplicationDataFolder(), productName, sharedName) {}

// productFolder_ reads productName_, which works because the header declares productName_ first
// and members are initialized in that order.
AppDataService::AppDataService(const fs::path& localApplicationData, const std::string& productName,
                               const std::optional<std::string>& sharedName)
    : productName_(CheckedName(productName, "productName")),
      productFolder_(localApplicationData / productName_),
      sharedFolder_(localApplicationData / (sharedName ? CheckedName(*sharedName, "sharedName") : productName_)) {}

// Threads that arrive together may both try to create the folder; no lock is needed, since
// create_directories accepts an existing one.
const fs::path& AppDataService::Ensure(const fs::path& folder, std::atomic<bool>& ensured) {
    if (!ensured.load(std::memory_order_acquire)) {
        fs::create_directories(folder);
        ensured.store(true, std::memory_order_release);
    }
    return folder;
}

fs::path AppDataService::ProductFolder() { return Ensure(productFolder_, productFolderEnsured_); }

fs::path AppDataService::SharedFolder() { return Ensure(sharedFolder_, sharedFolderEnsured_); }

fs::path AppDataService::GetThemeSettingsFilePath() { return ProductFolder() / "ThemeSettings.json"; }

}  // namespace Ulzo::Services
