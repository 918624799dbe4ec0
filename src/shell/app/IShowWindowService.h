/*
 * Joins the study dialogs and the shell's windows in one interface, so the main view model needs
 * one service.
 */
#pragma once

#include "presets/IStudyDialogService.h"
#include "shell/app/IShellWindowService.h"

namespace Ulzo::Services::Interfaces {

class IShowWindowService : public virtual Vantel::AppServices::Core::Interfaces::IStudyDialogService,
                           public virtual Vantel::AppShell::Services::Interfaces::IShellWindowService {};

}  // namespace Ulzo::Services::Interfaces
