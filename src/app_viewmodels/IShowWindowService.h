/*
 * Joins the study dialogs and the shell's windows and file pickers in one interface.
 */
#pragma once

#include "app_viewmodels/IShellWindowService.h"
#include "presets/IStudyDialogService.h"

namespace Ulzo::AppViewModels {

class IShowWindowService : public virtual Ulzo::Presets::IStudyDialogService, public virtual IShellWindowService {};

}  // namespace Ulzo::AppViewModels
