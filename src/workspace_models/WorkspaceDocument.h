/*
 * Binds the generic document template to the concrete default-settings model and study base class
 * used for workspace files.
 */
#pragma once

#include "records/Studies.h"
#include "workspace_models/DefaultSettingsModel.h"
#include "workspace_models/WorkspaceDocumentTemplate.h"

namespace Ulzo::WorkspaceModels {

class WorkspaceDocument final
    : public WorkspaceModels::WorkspaceDocumentOf<DefaultSettingsModel, Ulzo::Records::Study> {};

}  // namespace Ulzo::WorkspaceModels
