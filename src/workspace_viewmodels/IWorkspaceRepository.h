/*
 * Fixes the generic repository interface to this library's WorkspaceViewModel, inheriting
 * virtually so that an implementation reaching it by two paths holds it once.
 */
#pragma once

#include "workspace_models/IWorkspaceRepository.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

namespace Ulzo::WorkspaceViewModels {

class IWorkspaceRepository
    : public virtual Ulzo::WorkspaceModels::IWorkspaceRepository<WorkspaceViewModels::WorkspaceViewModel> {};

}  // namespace Ulzo::WorkspaceViewModels
