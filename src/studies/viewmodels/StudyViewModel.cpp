#include "studies/viewmodels/StudyViewModel.h"

#include "core/Exceptions.h"

namespace Vantel::Controls::SwissEph::ViewModels {

StudyViewModel::StudyViewModel(std::shared_ptr<RecordGenerators::Studies::IStudy> study) : study_(std::move(study)) {
    if (!study_) throw ArgumentException("study");
}

void StudyViewModel::SetName(const std::string& value) {
    if (!WriteThrough<std::string>([this] { return study_->Name(); },
                                   [this](const std::string& name) { study_->SetName(name); }, value, this,
                                   &StudyViewModel::NameChanged))
        return;
    // legacy announcement until StudiesListModel connects to the signal
    AnnounceByName("Name");
    MarkDirty();
}

void StudyViewModel::SetIsDirty(bool value) {
    // legacy announcement until WorkspaceViewModel connects to the signal
    if (ObjectModel::AssignProperty(this, isDirty_, value, &StudyViewModel::IsDirtyChanged)) AnnounceByName("IsDirty");
}

void StudyViewModel::SetIsLocked(bool value) {
    // legacy announcement until WorkspaceViewModel connects to the signal
    if (ObjectModel::AssignProperty(this, isLocked_, value, &StudyViewModel::IsLockedChanged)) AnnounceByName("IsLocked");
}

void StudyViewModel::SetIsParametersDefined(bool value) {
    // legacy announcement until WorkspaceViewModel connects to the signal
    if (ObjectModel::AssignProperty(this, isParametersDefined_, value, &StudyViewModel::IsParametersDefinedChanged))
        AnnounceByName("IsParametersDefined");
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
