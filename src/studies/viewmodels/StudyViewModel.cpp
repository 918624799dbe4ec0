/*
 * Checks the model a study view model is built on and carries out its setters. The name is kept in
 * the model and written through to it, while the flags are fields of the view model; only a
 * changed name also marks the study dirty.
 */
#include "studies/viewmodels/StudyViewModel.h"

#include "core/Exceptions.h"

namespace Vantel::Controls::SwissEph::ViewModels {

StudyViewModel::StudyViewModel(std::shared_ptr<RecordGenerators::Studies::IStudy> study) : study_(std::move(study)) {
    // Tests the member, not the parameter, which is already empty after the move.
    if (!study_) throw ArgumentException("study");
}

void StudyViewModel::SetName(const std::string& value) {
    if (!WriteThrough<std::string>([this] { return study_->Name(); },
                                   [this](const std::string& name) { study_->SetName(name); }, value, this,
                                   &StudyViewModel::NameChanged))
        return;
    // Reached only when the name differed, so setting the current name again leaves the dirty flag
    // as it was.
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

}  // namespace Vantel::Controls::SwissEph::ViewModels
