#pragma once

#include <string>
#include <string_view>

namespace Vantel::Infrastructure {

struct ProductIdentity {
    static constexpr const char* ProductName = "Ulzo";
    static constexpr const char* SharedFolderName = "VantelData";
    // The product's name in web addresses.
    static constexpr const char* ProductSlug = "ulzo";
};

// The addresses of the maker's download and documentation sites. They belong
// to the deployment, not the code: the build takes them from the CMake
// settings ULZO_DOWNLOAD_SITE and ULZO_DOCUMENTATION_SITE.
struct DeploymentSettings {
    std::string DownloadSiteBaseAddress;
    std::string DocumentationSiteBaseAddress;

    static DeploymentSettings FromBuild();

    // An absolute HTTPS address ending in "/", with a host and no spaces,
    // control characters, query or fragment: paths are appended to it.
    static bool IsValidBaseAddress(std::string_view address);
    // Throws ArgumentException naming the setting when an address is invalid.
    void Validate() const;

    // The documentation site's base address followed by the product slug.
    std::string DocumentationAddress(std::string_view productSlug) const;
};

}  // namespace Vantel::Infrastructure
