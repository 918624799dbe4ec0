#pragma once

#include "Vantel/AppShell/Models/WorkspaceDocument.h"
#include "Vantel/RecordGenerators/Studies/Studies.h"
#include "Vantel/Ulzo/Models/DefaultSettingsModel.h"

namespace Ulzo::Models {

class WorkspaceDocument final
    : public Vantel::AppShell::Models::WorkspaceDocument<DefaultSettingsModel, Vantel::RecordGenerators::Studies::Study> {
};

}  // namespace Ulzo::Models
