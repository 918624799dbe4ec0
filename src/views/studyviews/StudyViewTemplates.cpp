/*
 * Builds the selector that gives each study kind in the catalog a template for its view. The view
 * types are registered first; a view itself is made only when its template runs.
 */
#include "views/studyviews/StudyViewTemplates.h"

#include "controls/Views/FuncDataTemplate.h"
#include "shell/models/StudyTypeCatalog.h"
#include "views/studyviews/EphemeridesStudyViews.h"

namespace Ulzo::Views {

std::shared_ptr<Vantel::AppShell::Views::StudyDataTemplateSelector> CreateStudyDataTemplateSelector(
    const Vantel::Controls::SwissEph::StudyViewServices& services) {
    using Template = Vantel::Controls::Views::FuncDataTemplate<QObject>;
    RegisterStudyViewTypes();
    auto selector = std::make_shared<Vantel::AppShell::Views::StudyDataTemplateSelector>();
    // The selector has matched the view model's class to the kind already.
    for (const Models::StudyTypeDescriptor* kind : Models::StudyTypeCatalog::All()) {
        // The lambda holds its own copy of the services but only a pointer to the kind, so the
        // catalog's descriptors must outlive the selector.
        selector->Templates()[selector->KeyOf(*kind)] = std::make_shared<Template>(
            [kind, services](const std::shared_ptr<QObject>&) { return kind->CreateView(services); });
    }
    return selector;
}

}  // namespace Ulzo::Views
