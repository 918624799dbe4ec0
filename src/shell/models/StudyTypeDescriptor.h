#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>

#include "records/Studies.h"
#include "shell/models/DefaultSettingsModel.h"

namespace Vantel::Controls::SwissEph::ViewModels {
class EphemeridesStudyViewModelBase;
class ViewModelServices;
}  // namespace Vantel::Controls::SwissEph::ViewModels

namespace Ulzo::Models {

// One kind of study: its name, its model and view-model classes and how to
// make each. The factories are plain function pointers, so two descriptors
// are equal exactly when they name the same kind the same way.
class StudyTypeDescriptor final {
public:
    using RecordGeneratorStudy = Vantel::RecordGenerators::Studies::RecordGeneratorStudy;
    using RecordGeneratorStudyViewModel = Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase;
    using ViewModelServices = Vantel::Controls::SwissEph::ViewModels::ViewModelServices;
    using ModelFactory = std::shared_ptr<RecordGeneratorStudy> (*)(const DefaultSettingsModel& defaults);
    using ViewModelFactory = std::shared_ptr<RecordGeneratorStudyViewModel> (*)(
        const std::shared_ptr<RecordGeneratorStudy>& study, const std::shared_ptr<ViewModelServices>& services);

    StudyTypeDescriptor(std::string displayName, std::type_index modelType, std::type_index viewModelType,
                        ModelFactory createModel, ViewModelFactory createViewModel)
        : displayName_(std::move(displayName)), modelType_(modelType), viewModelType_(viewModelType),
          createModel_(createModel), createViewModel_(createViewModel) {}

    const std::string& DisplayName() const { return displayName_; }
    std::type_index ModelType() const { return modelType_; }
    std::type_index ViewModelType() const { return viewModelType_; }
    ModelFactory ModelFactoryFunction() const { return createModel_; }
    ViewModelFactory ViewModelFactoryFunction() const { return createViewModel_; }

    // A new, unnamed study of the kind from the defaults (which must have a
    // location): its own copy of the location, the kind's origin whatever the
    // defaults hold, and no bodies or metrics yet.
    std::shared_ptr<RecordGeneratorStudy> CreateModel(const DefaultSettingsModel& defaults) const;
    // Throws InvalidOperationException while the kind has no view-model
    // factory (the view-model library binds them, see StudyTypeCatalog).
    std::shared_ptr<RecordGeneratorStudyViewModel> CreateViewModel(const std::shared_ptr<RecordGeneratorStudy>& study,
                                                                   const std::shared_ptr<ViewModelServices>& services) const;

    friend bool operator==(const StudyTypeDescriptor&, const StudyTypeDescriptor&) = default;
    std::size_t Hash() const;

    // The model factory of a kind: algorithm shared by every catalog entry.
    template <class TModel>
    static std::shared_ptr<RecordGeneratorStudy> CreateModelOf(const DefaultSettingsModel& defaults) {
        auto study = std::make_shared<TModel>("", CopyOfLocation(defaults), defaults.ZodiacSystem, TModel::KindOrigin,
                                              defaults.ReferencePlane, defaults.StartDateTime, defaults.EndDateTime);
        study->StartTime = defaults.StartTime;
        study->Interval = defaults.Interval;
        study->TimeUnit = defaults.TimeUnit;
        return study;
    }

private:
    friend class StudyTypeCatalog;
    void BindViewModel(std::type_index viewModelType, ViewModelFactory createViewModel) {
        viewModelType_ = viewModelType;
        createViewModel_ = createViewModel;
    }

    static Vantel::SwissEphemeris::Location CopyOfLocation(const DefaultSettingsModel& defaults);

    std::string displayName_;
    std::type_index modelType_;
    std::type_index viewModelType_;
    ModelFactory createModel_;
    ViewModelFactory createViewModel_;
};

}  // namespace Ulzo::Models

template <>
struct std::hash<Ulzo::Models::StudyTypeDescriptor> {
    std::size_t operator()(const Ulzo::Models::StudyTypeDescriptor& descriptor) const { return descriptor.Hash(); }
};
