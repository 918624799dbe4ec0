#pragma once

#include "shell/models/StudyTypeCatalog.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"
#include "views/studyviews/EphemeridesStudyView.h"

namespace Ulzo::Views {

// The view of each study kind: the shared study screen under the kind's own
// object names and grid layout. A view serves the kind of its ViewModel.
class GeocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    using ViewModel = ViewModels::GeocentricEphemeridesStudyViewModel;
    explicit GeocentricEphemeridesStudyView(const Vantel::Controls::SwissEph::StudyViewServices& services,
                                            QWidget* parent = nullptr);
};

class HeliocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    using ViewModel = ViewModels::HeliocentricEphemeridesStudyViewModel;
    explicit HeliocentricEphemeridesStudyView(const Vantel::Controls::SwissEph::StudyViewServices& services,
                                            QWidget* parent = nullptr);
};

class TopocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    using ViewModel = ViewModels::TopocentricEphemeridesStudyViewModel;
    explicit TopocentricEphemeridesStudyView(const Vantel::Controls::SwissEph::StudyViewServices& services,
                                            QWidget* parent = nullptr);
};

// Every kind's view, each bound to the catalog entry of its ViewModel.
using StudyViewKinds = Models::StudyKindClasses<GeocentricEphemeridesStudyView, TopocentricEphemeridesStudyView,
                                                HeliocentricEphemeridesStudyView>;

// Gives the catalog of study kinds its view half (and its view-model half
// first, which the views are matched by). Does its work once; throws
// InvalidOperationException when a kind of the catalog has no view here.
void RegisterStudyViewTypes();

}  // namespace Ulzo::Views
