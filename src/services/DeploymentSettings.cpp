/*
 * Supplies the site addresses fixed at build time, checks them and joins paths onto them.
 * FromBuild checks nothing itself; Validate is a separate call.
 */
#include "services/DeploymentSettings.h"

#include "core/Exceptions.h"

namespace Ulzo::Services {

DeploymentSettings DeploymentSettings::FromBuild() { return {ULZO_DOWNLOAD_SITE, ULZO_DOCUMENTATION_SITE}; }

bool DeploymentSettings::IsValidBaseAddress(std::string_view address) {
    constexpr std::string_view Scheme = "https://";
    // The scheme has 8 characters, so at least 10 are needed: one for the host and one for the
    // closing slash.
    if (!address.starts_with(Scheme) || !address.ends_with('/') || address.size() <= Scheme.size() + 1) return false;
    if (address[Scheme.size()] == '/') return false;  // no host
    for (const char c : address) {
        // Where char is signed, bytes above 0x7F would be negative and be refused as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '?' || c == '#' || c == '\\' || c == '@') return false;
    }
    return true;
}

void DeploymentSettings::Validate() const {
    if (!IsValidBaseAddress(DownloadSiteBaseAddress))
        throw Core::ArgumentException("DownloadSiteBaseAddress must be an absolute HTTPS address ending in \"/\"");
    if (HasDocumentationSite() && !IsValidBaseAddress(DocumentationSiteBaseAddress))
        throw Core::ArgumentException("DocumentationSiteBaseAddress must be an absolute HTTPS address ending in \"/\"");
}

// Strips every slash at the seam, then adds one: "a//" and "/b" give "a/b", and an empty path
// gives "a/".
std::string DeploymentSettings::JoinAddress(std::string_view base, std::string_view path) {
    while (base.ends_with('/')) base.remove_suffix(1);
    while (path.starts_with('/')) path.remove_prefix(1);
    return std::string(base) + '/' + std::string(path);
}

std::string DeploymentSettings::DocumentationAddress(std::string_view productSlug) const {
    if (!HasDocumentationSite()) return {};
    return JoinAddress(DocumentationSiteBaseAddress, productSlug);
}

}  // namespace Ulzo::Services
