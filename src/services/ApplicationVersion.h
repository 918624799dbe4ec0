#pragma once

#include <string>
#include <string_view>

namespace Ulzo::Services {

// The short version text of the running build, as the about box shows it and
// the update check compares it.
class ApplicationVersion {
public:
    // From the version the build was configured with; never throws.
    static std::string Get();

    // The informational version cut at "+" and then at "-", reduced to its
    // first three dot-separated parts; with fewer than three parts it is
    // returned whole, suffixes included. Without an informational version the
    // numeric one gives major.minor.build, or "" when there is none.
    static std::string FromBuildVersions(std::string_view informationalVersion, std::string_view numericVersion);
};

}  // namespace Ulzo::Services
