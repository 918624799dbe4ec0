#include "views/studyviews/StudyViewTemplates.h"

#include "controls/Views/FuncDataTemplate.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"
#include "views/studyviews/EphemeridesStudyViews.h"

namespace Ulzo::Views {

namespace {

template <class ViewModel, class View>
void AddTemplate(Vantel::AppShell::Views::StudyDataTemplateSelector& selector, const char* key) {
    selector.Templates()[key] = std::make_shared<Vantel::Controls::Views::FuncDataTemplate<ViewModel>>(
        [](const std::shared_ptr<ViewModel>&) -> QWidget* { return new View(); });
}

}  // namespace

std::shared_ptr<Vantel::AppShell::Views::StudyDataTemplateSelector> CreateStudyDataTemplateSelector() {
    auto selector = std::make_shared<Vantel::AppShell::Views::StudyDataTemplateSelector>();
    AddTemplate<ViewModels::GeocentricEphemeridesStudyViewModel, GeocentricEphemeridesStudyView>(
        *selector, "GeocentricEphemeridesDataTemplate");
    AddTemplate<ViewModels::TopocentricEphemeridesStudyViewModel, TopocentricEphemeridesStudyView>(
        *selector, "TopocentricEphemeridesDataTemplate");
    AddTemplate<ViewModels::HeliocentricEphemeridesStudyViewModel, HeliocentricEphemeridesStudyView>(
        *selector, "HeliocentricEphemeridesDataTemplate");
    return selector;
}

}  // namespace Ulzo::Views
