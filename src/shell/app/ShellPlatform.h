#pragma once

#include <functional>
#include <string>

namespace Vantel::AppShell {

// What the shell's view models need of the windowing platform without
// depending on it. The composition root assigns them; unassigned, each does
// nothing (and no modal dialog counts as open).
struct ShellPlatform {
    // Switches the application between its dark and light colours.
    static inline std::function<void(bool dark)> ApplyThemeVariant;
    // Whether a modal dialog of the application is showing.
    static inline std::function<bool()> IsAnyModalDialogOpen;
    // Hands an address to the system's default browser.
    static inline std::function<void(const std::string& url)> OpenUrl;
};

}  // namespace Vantel::AppShell
