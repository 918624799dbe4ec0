#include "studies/viewmodels/StudyViewModel.h"

#include "core/Exceptions.h"

namespace Vantel::Controls::SwissEph::ViewModels {

StudyViewModel::StudyViewModel(std::shared_ptr<RecordGenerators::Studies::IStudy> study) : study_(std::move(study)) {
    if (!study_) throw ArgumentException("study");
}

void StudyViewModel::SetName(const std::string& value) {
    if (WriteThrough<std::string>([this] { return study_->Name(); }, [this](const std::string& name) { study_->SetName(name); },
                                  value, "Name"))
        MarkDirty();
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
