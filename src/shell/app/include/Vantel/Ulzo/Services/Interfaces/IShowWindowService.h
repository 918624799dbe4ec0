/*
 * Joins the study-dialog and shell-window services into one interface, adding no members.
 */
#pragma once

#include "Vantel/AppServices/Core/Interfaces/IStudyDialogService.h"
#include "Vantel/AppShell/Services/Interfaces/IShellWindowService.h"

namespace Ulzo::Services::Interfaces {

// Virtual bases let an implementer also inherit either interface virtually by another path and
// still hold one copy.
class IShowWindowService : public virtual Vantel::AppServices::Core::Interfaces::IStudyDialogService,
                           public virtual Vantel::AppShell::Services::Interfaces::IShellWindowService {};

}  // namespace Ulzo::Services::Interfaces
