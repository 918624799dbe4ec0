/*
 * Fixes the generic workspace document to this application's default settings and to studies held
 * as the base Study class.
 */
#pragma once

#include "shell/models/WorkspaceDocumentTemplate.h"
#include "records/Studies.h"
#include "shell/models/DefaultSettingsModel.h"

namespace Ulzo::Models {

class WorkspaceDocument final
    : public Vantel::AppShell::Models::WorkspaceDocument<DefaultSettingsModel, Vantel::RecordGenerators::Studies::Study> {
};

}  // namespace Ulzo::Models
