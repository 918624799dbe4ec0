#pragma once

#include <memory>
#include <string_view>

#include "records/Studies.h"
#include "study_viewmodels/StudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"
#include "workspace_models/LegacyWorkspaceLayout.h"
#include "workspace_models/WorkspaceRepositoryBase.h"

namespace Ulzo::WorkspaceViewModels {

class WorkspaceViewModel;

// Turning study models and stored study objects into study view models, and
// back: what the repository, the older file layout and the study copy share.
class StudyViewModelForms {
public:
    using StudyViewModel = Ulzo::StudyViewModels::StudyViewModel;
    using ViewModelServices = Ulzo::StudyViewModels::ViewModelServices;
    using Study = Ulzo::Records::Study;

    // The view model of the study's kind; NotSupportedException for a class
    // the catalog does not know (a base or derived class included).
    static std::shared_ptr<StudyViewModel> ViewModelOf(const std::shared_ptr<Study>& study,
                                                       const std::shared_ptr<ViewModelServices>& services);
    // The model the view model was built with; NotSupportedException for a
    // view model of none of the application's kinds.
    static std::shared_ptr<Study> ModelOf(const StudyViewModel& studyViewModel);

    // A stored study object: the kind's view model over its model, with the
    // stored layout when there was one.
    static std::shared_ptr<StudyViewModel> FromLegacyEntry(const WorkspaceModels::LegacyStudyEntry& entry,
                                                           const std::shared_ptr<ViewModelServices>& services);

    // A study of the source's kind with its settings, a grid layout equal to
    // its own and its name, over the given services; none of its records.
    static std::shared_ptr<StudyViewModel> CopyWithoutRecords(const StudyViewModel& source,
                                                              const std::shared_ptr<ViewModelServices>& services);

    // The workspace view model of a file of the older layout, once read.
    static std::shared_ptr<WorkspaceViewModel> FromLegacyContent(const WorkspaceModels::LegacyWorkspaceContent& stored,
                                                                 const std::shared_ptr<ViewModelServices>& services);
};

}  // namespace Ulzo::WorkspaceViewModels
