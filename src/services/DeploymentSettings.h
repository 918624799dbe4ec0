#pragma once

#include <string>
#include <string_view>

namespace Ulzo::Services {

struct ProductIdentity {
    static constexpr const char* ProductName = "Ulzo";
    static constexpr const char* SharedFolderName = "VantelData";
    // The product's name in web addresses.
    static constexpr const char* ProductSlug = "ulzo";
};

// The addresses of the maker's download and documentation sites. They belong
// to the deployment, not the code: the build takes them from the CMake
// settings ULZO_DOWNLOAD_SITE and ULZO_DOCUMENTATION_SITE. A version may
// ship without documentation: its documentation address is empty.
struct DeploymentSettings {
    std::string DownloadSiteBaseAddress;
    std::string DocumentationSiteBaseAddress;

    static DeploymentSettings FromBuild();

    // An absolute HTTPS address ending in "/", with a host and no spaces,
    // control characters, query or fragment: paths are appended to it.
    static bool IsValidBaseAddress(std::string_view address);
    // Throws ArgumentException naming the setting when an address is invalid;
    // an empty documentation address is valid.
    void Validate() const;
    bool HasDocumentationSite() const { return !DocumentationSiteBaseAddress.empty(); }

    // `path` under the base address, with exactly one "/" between them
    // whichever of the two brings one.
    static std::string JoinAddress(std::string_view base, std::string_view path);
    // The product's page on the documentation site; empty when there is no site.
    std::string DocumentationAddress(std::string_view productSlug) const;
};

}  // namespace Ulzo::Services
