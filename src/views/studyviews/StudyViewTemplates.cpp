#include "views/studyviews/StudyViewTemplates.h"

#include "controls/Views/FuncDataTemplate.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"
#include "views/studyviews/EphemeridesStudyViews.h"

namespace Ulzo::Views {

namespace {

template <class ViewModel, class View>
void AddTemplate(Vantel::AppShell::Views::StudyDataTemplateSelector& selector, const char* key,
                 const Vantel::Controls::SwissEph::StudyViewServices& services) {
    selector.Templates()[key] = std::make_shared<Vantel::Controls::Views::FuncDataTemplate<ViewModel>>(
        [services](const std::shared_ptr<ViewModel>&) -> QWidget* { return new View(services); });
}

}  // namespace

std::shared_ptr<Vantel::AppShell::Views::StudyDataTemplateSelector> CreateStudyDataTemplateSelector(
    const Vantel::Controls::SwissEph::StudyViewServices& services) {
    auto selector = std::make_shared<Vantel::AppShell::Views::StudyDataTemplateSelector>();
    AddTemplate<ViewModels::GeocentricEphemeridesStudyViewModel, GeocentricEphemeridesStudyView>(
        *selector, "GeocentricEphemeridesDataTemplate", services);
    AddTemplate<ViewModels::TopocentricEphemeridesStudyViewModel, TopocentricEphemeridesStudyView>(
        *selector, "TopocentricEphemeridesDataTemplate", services);
    AddTemplate<ViewModels::HeliocentricEphemeridesStudyViewModel, HeliocentricEphemeridesStudyView>(
        *selector, "HeliocentricEphemeridesDataTemplate", services);
    return selector;
}

}  // namespace Ulzo::Views
