/*
 * Shortens the version text set at build time to three parts, taking the informational version
 * when there is one and otherwise the numeric one.
 */
#include "services/ApplicationVersion.h"

#include <vector>

namespace Ulzo::Services {
namespace {

// Keeps empty parts: "1..2" gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

std::string_view CutAt(std::string_view text, char separator) { return text.substr(0, text.find(separator)); }

}  // namespace

std::string ApplicationVersion::FromBuildVersions(std::string_view informationalVersion,
                                                  std::string_view numericVersion) {
    if (!informationalVersion.empty()) {
        // The suffixes go before the split because they may hold dots: "2.4.1-beta.3+7f" becomes
        // "2.4.1", while "2.4-beta.3" has only two parts left and is returned whole.
        const auto parts = SplitAtDots(CutAt(CutAt(informationalVersion, '+'), '-'));
        if (parts.size() < 3) return std::string(informationalVersion);
        return std::string(parts[0]) + "." + std::string(parts[1]) + "." + std::string(parts[2]);
    }
    if (numericVersion.empty()) return {};
    auto parts = SplitAtDots(numericVersion);
    parts.resize(3);
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += '.';
        text += parts[i].empty() ? std::string_view("0") : parts[i];
    }
    return text;
}

std::string ApplicationVersion::Get() { return FromBuildVersions(ULZO_INFORMATIONAL_VERSION, ULZO_NUMERIC_VERSION); }

}  // namespace Ulzo::Services
