/*
 * Connects each study kind's view class with its view-model class in the catalog and gives each
 * view its names. RegisterStudyViewTypes registers the view models first; BindAll then turns the
 * StudyViewKinds list into one entry per view, made of the view model's type, a creating function
 * and an assigning function. Through these, code that knows only QWidget and the base view model
 * can handle the exact classes.
 */
#include "study_kind_views/EphemeridesStudyViews.h"

#include <mutex>

#include "study_layouts/DefaultGridLayoutNames.h"

namespace Ulzo::StudyKindViews {

namespace {

template <class TView>
QWidget* CreateViewOf(const Ulzo::StudyViews::StudyViewServices& services) {
    // The view is made without a parent, so the caller has to give it one or delete it.
    return new TView(services);
}

// The catalog hands over only views it made with CreateViewOf<TView>, and
// view models whose class it matched to TView::ViewModel exactly.
template <class TView>
void SetViewModelOf(QWidget& view, Ulzo::StudyViewModels::StudyViewModel* viewModel) {
    // Neither cast is checked at run time, so a mismatched pair is undefined behaviour. A null
    // view model stays null.
    static_cast<TView&>(view).setViewModel(static_cast<typename TView::ViewModel*>(viewModel));
}

template <class... Views>
void BindAll(WorkspaceModels::StudyKindClasses<Views...>) {
    // Compares only the counts: a fourth view-model kind stops the build until a fourth view is
    // listed, but a wrong class in a list of the right length passes.
    static_assert(sizeof...(Views) == WorkspaceViewModels::StudyViewModelKinds::Count,
                  "Every kind's view-model class needs its view in StudyViewKinds.");
    WorkspaceModels::StudyTypeCatalog::BindViews(
        {{typeid(typename Views::ViewModel), &CreateViewOf<Views>, &SetViewModelOf<Views>}...});
}

}  // namespace

void RegisterStudyViewTypes() {
    static std::once_flag once;
    // If the registration throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        WorkspaceViewModels::RegisterStudyViewModelTypes();
        BindAll(StudyViewKinds{});
    });
}

// The braces fill Names by position: view name, statistics name, layout. Swapping the first two
// would still compile.
GeocentricEphemeridesStudyView::GeocentricEphemeridesStudyView(const Ulzo::StudyViews::StudyViewServices& services,
                                                               QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("GeocentricEphemeridesStudyViewControl"),
                            QStringLiteral("GeocentricRecordStats"), Ulzo::StudyLayouts::DefaultGridLayoutNames::Geocentric},
                           services, parent) {}

HeliocentricEphemeridesStudyView::HeliocentricEphemeridesStudyView(const Ulzo::StudyViews::StudyViewServices& services,
                                                                   QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("HeliocentricEphemeridesStudyViewControl"),
                            QStringLiteral("HeliocentricRecordStats"), Ulzo::StudyLayouts::DefaultGridLayoutNames::Heliocentric},
                           services, parent) {}

TopocentricEphemeridesStudyView::TopocentricEphemeridesStudyView(const Ulzo::StudyViews::StudyViewServices& services,
                                                                 QWidget* parent)
    : EphemeridesStudyView({QStringLiteral("TopocentricEphemeridesStudyViewControl"),
                            QStringLiteral("TopocentricRecordStats"), Ulzo::StudyLayouts::DefaultGridLayoutNames::Topocentric},
                           services, parent) {}

}  // namespace Ulzo::StudyKindViews
