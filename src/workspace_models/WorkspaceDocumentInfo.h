#pragma once

#include "workspace_models/WorkspaceDocument.h"
#include "workspace_models/WorkspaceRepositoryBase.h"

namespace Ulzo::WorkspaceModels {

// How the workspace file is read into and written from a document.
const WorkspaceDocumentFileInfo<WorkspaceDocument>& WorkspaceDocumentInfo();

}  // namespace Ulzo::WorkspaceModels
