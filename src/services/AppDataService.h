#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

namespace Ulzo::Services {

// The two folders that hold every file the application keeps for the user:
// the product's own and the one the maker's products share.
class IAppDataService {
public:
    virtual ~IAppDataService() = default;
    // The product folder; created with its parents on the first read. Later
    // reads return the path without touching the disk.
    virtual std::filesystem::path ProductFolder() = 0;
    // The same for the shared folder. Reading one never creates the other.
    virtual std::filesystem::path SharedFolder() = 0;
    virtual std::filesystem::path GetThemeSettingsFilePath() = 0;
};

class AppDataService final : public IAppDataService {
public:
    // Both folders lie in the user's local application-data folder
    // ($XDG_DATA_HOME, else ~/.local/share), which is looked up here once;
    // nothing is created yet. Without a shared name the shared folder is the
    // product folder. Names must be plain folder names: they become paths.
    explicit AppDataService(const std::string& productName, const std::optional<std::string>& sharedName = std::nullopt);
    // The same under a given application-data folder.
    AppDataService(const std::filesystem::path& localApplicationData, const std::string& productName,
                   const std::optional<std::string>& sharedName);

    std::filesystem::path ProductFolder() override;
    std::filesystem::path SharedFolder() override;
    std::filesystem::path GetThemeSettingsFilePath() override;

    const std::string& ProductName() const { return productName_; }

    // $XDG_DATA_HOME when it holds an absolute path (the base-directory rules
    // ignore a relative one), else the home folder's ".local/share".
    static std::filesystem::path LocalApplicationDataFolder();

private:
    // A failed creation leaves the flag unset, so the next read tries again.
    static const std::filesystem::path& Ensure(const std::filesystem::path& folder, std::atomic<bool>& ensured);

    std::string productName_;
    std::filesystem::path productFolder_;
    std::filesystem::path sharedFolder_;
    std::atomic<bool> productFolderEnsured_{false};
    std::atomic<bool> sharedFolderEnsured_{false};
};

}  // namespace Ulzo::Services
