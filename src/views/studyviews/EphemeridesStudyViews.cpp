/*
 * Connects each study kind's view class with its view model in the study catalog, and defines the
 * three views, which differ only in the names they pass to their base. Registration runs from
 * RegisterStudyViewTypes through BindAll, which turns the type list StudyViewKinds into one
 * catalog entry per view: the view model's type, a function creating the view and one setting its
 * view model.
 */
#include "views/studyviews/EphemeridesStudyViews.h"

#include <mutex>

namespace Ulzo::Views {

namespace {

template <class TView>
QWidget* CreateViewOf(const Vantel::Controls::SwissEph::StudyViewServices& services) {
    // The view is created without a parent, so its ownership falls to the caller.
    return new TView(services);
}

// The catalog hands over only views it made with CreateViewOf<TView>, and
// view models whose class it matched to TView::ViewModel exactly.
template <class TView>
void SetViewModelOf(QWidget& view, Vantel::Controls::SwissEph::ViewModels::StudyViewModel* viewModel) {
    // A null view model stays null through the cast and clears the view's study.
    static_cast<TView&>(view).setViewModel(static_cast<typename TView::ViewModel*>(viewModel));
}

// The argument is empty of data and serves only to deduce Views.
template <class... Views>
void BindAll(Models::StudyKindClasses<Views...>) {
    // Compares numbers only, at compile time: a kind added without a view stops the build here.
    static_assert(sizeof...(Views) == ViewModels::StudyViewModelKinds::Count,
                  "Every kind's view-model class needs its view in StudyViewKinds.");
    Models::StudyTypeCatalog::BindViews(
        {{typeid(typename Views::ViewModel), &CreateViewOf<Views>, &SetViewModelOf<Views>}...});
}

}  // namespace

void RegisterStudyViewTypes() {
    static std::once_flag once;
    // If registration throws, the flag stays unset and the next call tries again.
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
