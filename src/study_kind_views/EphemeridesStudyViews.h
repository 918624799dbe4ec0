#pragma once

#include "study_kind_views/EphemeridesStudyView.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"

namespace Ulzo::StudyKindViews {

// The view of each study kind: the shared study screen under the kind's own
// object names and grid layout. A view serves the kind of its ViewModel.
class GeocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    using ViewModel = WorkspaceViewModels::GeocentricEphemeridesStudyViewModel;
    explicit GeocentricEphemeridesStudyView(const Ulzo::StudyViews::StudyViewServices& services,
                                            QWidget* parent = nullptr);
};

class HeliocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    using ViewModel = WorkspaceViewModels::HeliocentricEphemeridesStudyViewModel;
    explicit HeliocentricEphemeridesStudyView(const Ulzo::StudyViews::StudyViewServices& services,
                                              QWidget* parent = nullptr);
};

class TopocentricEphemeridesStudyView final : public EphemeridesStudyView {
    Q_OBJECT
public:
    using ViewModel = WorkspaceViewModels::TopocentricEphemeridesStudyViewModel;
    explicit TopocentricEphemeridesStudyView(const Ulzo::StudyViews::StudyViewServices& services,
                                             QWidget* parent = nullptr);
};

// Every kind's view, each bound to the catalog entry of its ViewModel.
using StudyViewKinds =
    WorkspaceModels::StudyKindClasses<GeocentricEphemeridesStudyView, TopocentricEphemeridesStudyView,
                                      HeliocentricEphemeridesStudyView>;

// Gives the catalog of study kinds its view half (and its view-model half
// first, which the views are matched by). Does its work once; throws
// InvalidOperationException when a kind of the catalog has no view here.
void RegisterStudyViewTypes();

}  // namespace Ulzo::StudyKindViews
