#pragma once

#include "shell/models/IWorkspaceRepository.h"
#include "shell/viewmodels/WorkspaceViewModel.h"

namespace Ulzo::Services::Interfaces {

class IWorkspaceRepository : public virtual Vantel::AppShell::Services::Interfaces::IWorkspaceRepository<ViewModels::WorkspaceViewModel> {};

}  // namespace Ulzo::Services::Interfaces
