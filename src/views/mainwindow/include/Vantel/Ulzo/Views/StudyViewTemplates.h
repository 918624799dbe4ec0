#pragma once

#include <memory>

#include "Vantel/Controls/Views/IDataTemplate.h"
#include "Vantel/Ulzo/Services/ShowWindowService.h"

namespace Ulzo::Views {

// The view of each study kind, for the study area.
std::shared_ptr<Vantel::Controls::Views::IDataTemplate> CreateStudyViewTemplate();

// The default-settings editor's window over its view model.
Services::ShowWindowService::EditorWindowFactory DefaultSettingsEditorWindowFactory();

}  // namespace Ulzo::Views
