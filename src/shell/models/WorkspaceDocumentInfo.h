#pragma once

#include "shell/models/WorkspaceRepositoryBase.h"
#include "shell/models/WorkspaceDocument.h"

namespace Ulzo::JsonConverters {

// How the workspace file is read into and written from a document.
const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Models::WorkspaceDocument>& WorkspaceDocumentInfo();

}  // namespace Ulzo::JsonConverters
