/*
 * Fixes the shell's generic workspace repository to this application's WorkspaceViewModel; virtual
 * inheritance lets implementers share one base.
 */
#pragma once

#include "Vantel/AppShell/Services/IWorkspaceRepository.h"
#include "Vantel/Ulzo/ViewModels/WorkspaceViewModel.h"

namespace Ulzo::Services::Interfaces {

class IWorkspaceRepository : public virtual Vantel::AppShell::Services::Interfaces::IWorkspaceRepository<ViewModels::WorkspaceViewModel> {};

}  // namespace Ulzo::Services::Interfaces
