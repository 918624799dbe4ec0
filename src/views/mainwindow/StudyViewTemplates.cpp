/*
 * Both factories give empty results, a null template and an empty window factory.
 */
#include "Vantel/Ulzo/Views/StudyViewTemplates.h"

namespace Ulzo::Views {

std::shared_ptr<Vantel::Controls::Views::IDataTemplate> CreateStudyViewTemplate() { return nullptr; }

Services::ShowWindowService::EditorWindowFactory DefaultSettingsEditorWindowFactory() { return {}; }

}  // namespace Ulzo::Views
