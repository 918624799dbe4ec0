#include "views/studyviews/EphemeridesStudyViews.h"

#include <mutex>

namespace Ulzo::Views {

namespace {

template <class TView>
QWidget* CreateViewOf(const Vantel::Controls::SwissEph::StudyViewServices& services) {
    return new TView(services);
}

template <class... Views>
void BindAll(Models::StudyKindClasses<Views...>) {
    (Models::StudyTypeCatalog::BindView(typeid(typename Views::ViewModel), &CreateViewOf<Views>), ...);
}

}  // namespace

void RegisterStudyViewTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ViewModels::RegisterStudyViewModelTypes();
        BindAll(StudyViewKinds{});
    });
}

GeocentricEphemeridesStudyView::GeocentricEphemeridesStudyView(
    const Vantel::Controls::SwissEph::StudyViewServices& services, QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("GeocentricEphemeridesStudyViewControl"),
                            QStringLiteral("GeocentricRecordStats"), "GeocentricEphemeridesDataGridLayout"},
                           services, parent) {}

HeliocentricEphemeridesStudyView::HeliocentricEphemeridesStudyView(
    const Vantel::Controls::SwissEph::StudyViewServices& services, QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("HeliocentricEphemeridesStudyViewControl"),
                            QStringLiteral("HeliocentricRecordStats"), "HeliocentricEphemeridesDataGridLayout"},
                           services, parent) {}

TopocentricEphemeridesStudyView::TopocentricEphemeridesStudyView(
    const Vantel::Controls::SwissEph::StudyViewServices& services, QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("TopocentricEphemeridesStudyViewControl"),
                            QStringLiteral("TopocentricRecordStats"), "TopocentricEphemeridesDataGridLayout"},
                           services, parent) {}

}  // namespace Ulzo::Views
