/*
 * Holds the study's name and state flags for the screen. The name lives in the model and is
 * written through to it, while the flags are kept here.
 */
#include "study_viewmodels/StudyViewModel.h"

#include "core/Exceptions.h"

namespace Ulzo::StudyViewModels {

StudyViewModel::StudyViewModel(std::shared_ptr<Ulzo::Records::IStudy> study) : study_(std::move(study)) {
    // Id and Name dereference the model without a check, so a null one is refused here.
    if (!study_) throw Core::ArgumentException("study");
}

// An unchanged name returns early and leaves the study clean. Otherwise NameChanged is raised
// before MarkDirty runs, so its directly connected listeners still see the earlier IsDirty.
void StudyViewModel::SetName(const std::string& value) {
    if (!WriteThrough<std::string>([this] { return study_->Name(); },
                                   [this](const std::string& name) { study_->SetName(name); }, value, this,
                                   &StudyViewModel::NameChanged))
        return;
    MarkDirty();
}

void StudyViewModel::SetIsDirty(bool value) {
    ObjectModel::AssignProperty(this, isDirty_, value, &StudyViewModel::IsDirtyChanged);
}

void StudyViewModel::SetIsLocked(bool value) {
    ObjectModel::AssignProperty(this, isLocked_, value, &StudyViewModel::IsLockedChanged);
}

void StudyViewModel::SetIsWorkspaceLocked(bool value) {
    ObjectModel::AssignProperty(this, isWorkspaceLocked_, value, &StudyViewModel::IsWorkspaceLockedChanged);
}

void StudyViewModel::SetIsParametersDefined(bool value) {
    ObjectModel::AssignProperty(this, isParametersDefined_, value, &StudyViewModel::IsParametersDefinedChanged);
}

}  // namespace Ulzo::StudyViewModels
