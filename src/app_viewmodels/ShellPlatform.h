#pragma once

#include <functional>
#include <string>

#include "study_viewmodels/DialogOwner.h"

namespace Ulzo::AppViewModels {

// What the shell's view models need of the windowing platform without
// depending on it. The composition root fills one and hands it to the main
// view model; a member left empty does nothing (and no modal dialog counts
// as open).
struct ShellPlatform {
    // Switches the application between its dark and light colours.
    std::function<void(bool dark)> ApplyThemeVariant;
    // Whether a modal dialog of the application is showing.
    std::function<bool()> IsAnyModalDialogOpen;
    // Hands an address to the system's default browser.
    std::function<void(const std::string& url)> OpenUrl;
    // The window the shell's dialogs open over.
    Ulzo::StudyViewModels::DialogOwner DialogOwner;
};

}  // namespace Ulzo::AppViewModels
