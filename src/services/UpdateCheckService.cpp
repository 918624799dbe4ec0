/*
 * Downloads a small JSON manifest and compares its version for this platform with the running one.
 * CheckForUpdates sets up a new cancellation under the lock and downloads without it; Apply then
 * stores the result under the lock, where the getters read it. A failed check leaves the earlier
 * result in place, which at first is "current" with an empty latest version.
 */
#include "services/UpdateCheckService.h"

#include "core/Exceptions.h"
#include "services/IOException.h"
#include "services/VersionNumber.h"

namespace Ulzo::Services {

namespace {

// The slug becomes part of the path in both addresses, so a slash, dot or space is refused before
// it can change where they lead. "my-app2" passes, "My_App" throws.
std::string_view CheckedSlug(std::string_view slug) {
    const bool plain = !slug.empty() && slug.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
    if (!plain) throw Core::ArgumentException("productSlug must be lower-case letters, digits and hyphens");
    return slug;
}

// Returns its argument so that the initializer list can validate before using it. manifestAddress_
// must stay declared before updatePageUrl_: its initializer runs this check and CheckedSlug, and
// the second address then uses the plain arguments.
const DeploymentSettings& Checked(const DeploymentSettings& sites) {
    sites.Validate();
    return sites;
}

}  // namespace

UpdateCheckService::UpdateCheckService(std::shared_ptr<IHttpClient> httpClient, const DeploymentSettings& sites,
                                       std::string_view productSlug, std::string currentVersion, Core::Logger logger,
                                       std::chrono::milliseconds timeout)
    : httpClient_(std::move(httpClient)),
      manifestAddress_(Checked(sites).DownloadSiteBaseAddress + std::string(CheckedSlug(productSlug)) +
                       "/release/latest-version.json"),
      // A version shipped without documentation still points at its
      // download page, on the download site then.
      updatePageUrl_(DeploymentSettings::JoinAddress(
          sites.HasDocumentationSite() ? sites.DocumentationSiteBaseAddress : sites.DownloadSiteBaseAddress,
          "downloads/" + std::string(productSlug) + "/download-and-install")),
      currentVersion_(std::move(currentVersion)),
      logger_(std::move(logger)),
      timeout_(timeout) {
    if (!httpClient_) throw Core::ArgumentException("httpClient must not be null");
}

std::string_view UpdateCheckService::PlatformKey() {
#if defined(__APPLE__)
    return "macos_arm64";
#elif defined(_WIN32)
    return "win_x64";
#else
    return "linux_x64";
#endif
}

bool UpdateCheckService::IsCurrent() const {
    std::lock_guard lock(gate_);
    return isCurrent_;
}

std::string UpdateCheckService::LatestVersion() const {
    std::lock_guard lock(gate_);
    return latestVersion_;
}

void UpdateCheckService::Stop() {
    std::lock_guard lock(gate_);
    // Flag and cancellation change under one lock, so a check either sees the flag and returns, or
    // has already put in place the source that is cancelled here.
    stopped_ = true;
    cancellation_.Cancel();
}

void UpdateCheckService::CheckForUpdates() {
    try {
        Core::CancellationToken token;
        {
            std::lock_guard lock(gate_);
            if (stopped_) return;
            // Each check gets its own source, because an earlier one may already be cancelled by
            // its timeout.
            cancellation_ = Core::CancellationSource();
            cancellation_.CancelAfter(timeout_);
            token = cancellation_.Token();
        }
        // The lock is not held during the download, so Stop and the getters need not wait for the
        // server.
        const std::string body = httpClient_->GetString(manifestAddress_, token, MaxManifestBytes);
        Apply(UpdateManifest::FromJson(body));
    } catch (...) {
        logger_.Log(Core::LogLevel::Information, std::current_exception(),
                    "Update check failed; assuming the installed version is current");
    }
}

void UpdateCheckService::Apply(const UpdateManifest& manifest) {
    const auto entry = manifest.Platforms.find(std::string(PlatformKey()));
    // A manifest that offers nothing for this platform is no failure: nothing is logged and the
    // earlier result stays.
    if (entry == manifest.Platforms.end() || entry->second.Version.empty()) return;
    const std::string& offered = entry->second.Version;
    const auto latest = VersionNumber::Parse(offered);
    // Thrown before either field is changed; CheckForUpdates catches and logs it.
    if (!latest) throw JsonException("The manifest's version is not a version number.");
    // A running version that is no plain number cannot be compared; it stays
    // current rather than being offered a download it may not need.
    const auto running = VersionNumber::Parse(currentVersion_);
    std::lock_guard lock(gate_);
    latestVersion_ = offered;
    // An equal or older offer gives true, though latestVersion_ has still taken its text.
    isCurrent_ = !running || !(*latest > *running);
}

}  // namespace Ulzo::Services
