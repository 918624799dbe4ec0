#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/Logging.h"
#include "services/DeploymentSettings.h"
#include "services/HttpClient.h"

namespace Ulzo::Services {

struct PlatformVersionInfo {
    std::string Version;
    std::string Url;        // read, not used
    std::string Signature;  // read, never checked or used
};

// The download site's "latest-version.json". Property names are matched
// without regard to case, platform keys exactly.
struct UpdateManifest {
    std::map<std::string, PlatformVersionInfo> Platforms;

    // Throws nlohmann::json::exception or JsonException for text that is not
    // such a manifest.
    static UpdateManifest FromJson(std::string_view text);
};

class IUpdateCheckService {
public:
    virtual ~IUpdateCheckService() = default;
    // One check; never fails. Runs on the calling thread.
    virtual void CheckForUpdates() = 0;
    // Ends a check underway at once and refuses later ones, so the
    // application need not wait for a slow server as it closes. Any thread.
    virtual void Stop() {}
    virtual bool IsCurrent() const = 0;
    virtual std::string LatestVersion() const = 0;
    virtual std::string UpdatePageUrl() const = 0;
};

// Asks the download site once for the latest version of this platform. Only
// a version newer than the running one counts as an update; anything else,
// and every failure, leaves the running version current. The manifest is
// untrusted: it is read with a size limit, and its version is accepted only
// as plain numbers and dots, so what the shell shows is plain text. Nothing is
// downloaded or run.
class UpdateCheckService final : public IUpdateCheckService {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{10'000};
    static constexpr std::size_t MaxManifestBytes = 64 * 1024;

    UpdateCheckService(std::shared_ptr<IHttpClient> httpClient, const DeploymentSettings& sites,
                       std::string_view productSlug, std::string currentVersion, Core::Logger logger = {},
                       std::chrono::milliseconds timeout = DefaultTimeout);

    void CheckForUpdates() override;
    void Stop() override;
    bool IsCurrent() const override;
    std::string LatestVersion() const override;
    std::string UpdatePageUrl() const override { return updatePageUrl_; }

    const std::string& ManifestAddress() const { return manifestAddress_; }
    // "linux_x64" on Linux, "macos_arm64" on macOS, "win_x64" on Windows.
    static std::string_view PlatformKey();

private:
    void Apply(const UpdateManifest& manifest);

    std::shared_ptr<IHttpClient> httpClient_;
    std::string manifestAddress_;
    std::string updatePageUrl_;
    std::string currentVersion_;
    Core::Logger logger_;
    std::chrono::milliseconds timeout_;

    mutable std::mutex gate_;
    bool stopped_ = false;
    // The cancellation of the check underway, which Stop fires too.
    Core::CancellationSource cancellation_;
    bool isCurrent_ = true;
    std::string latestVersion_;
};

}  // namespace Ulzo::Services
