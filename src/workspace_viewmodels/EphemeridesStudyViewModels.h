#pragma once

#include <memory>

#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"
#include "workspace_models/EphemeridesStudies.h"
#include "workspace_models/StudyTypeCatalog.h"

namespace Ulzo::WorkspaceViewModels {

// The model a kind's view model was built with, kept for saving and copying
// the study: the kind's own typed property may be pointed elsewhere, this
// never is.
class StudyModelOfKind {
public:
    using EphemeridesStudy = Ulzo::Records::EphemeridesStudy;

    const std::shared_ptr<EphemeridesStudy>& Study() const { return study_; }

protected:
    explicit StudyModelOfKind(std::shared_ptr<EphemeridesStudy> study) : study_(std::move(study)) {}
    ~StudyModelOfKind() = default;

private:
    std::shared_ptr<EphemeridesStudy> study_;
};

// The view models of the kinds: the ephemerides chain with the kind's origin
// fixed, so the origin choice offers that origin alone and writes to it
// change nothing. The typed property is named after the model class.
class GeocentricEphemeridesStudyViewModel final : public Ulzo::StudyViewModels::EphemeridesStudyViewModel,
                                                  public StudyModelOfKind {
public:
    using Model = WorkspaceModels::GeocentricEphemeridesStudy;
    GeocentricEphemeridesStudyViewModel(std::shared_ptr<Model> study,
                                        const std::shared_ptr<Ulzo::StudyViewModels::ViewModelServices>& services)
        : EphemeridesStudyViewModel(study, services, Model::KindOrigin),
          StudyModelOfKind(study),
          typedStudy_(std::move(study)) {}
    const std::shared_ptr<Model>& GeocentricEphemeridesStudy() const { return typedStudy_; }
    void SetGeocentricEphemeridesStudy(std::shared_ptr<Model> value) { typedStudy_ = std::move(value); }

private:
    std::shared_ptr<Model> typedStudy_;
};

class TopocentricEphemeridesStudyViewModel final : public Ulzo::StudyViewModels::EphemeridesStudyViewModel,
                                                   public StudyModelOfKind {
public:
    using Model = WorkspaceModels::TopocentricEphemeridesStudy;
    TopocentricEphemeridesStudyViewModel(std::shared_ptr<Model> study,
                                         const std::shared_ptr<Ulzo::StudyViewModels::ViewModelServices>& services)
        : EphemeridesStudyViewModel(study, services, Model::KindOrigin),
          StudyModelOfKind(study),
          typedStudy_(std::move(study)) {}
    const std::shared_ptr<Model>& TopocentricEphemeridesStudy() const { return typedStudy_; }
    void SetTopocentricEphemeridesStudy(std::shared_ptr<Model> value) { typedStudy_ = std::move(value); }

private:
    std::shared_ptr<Model> typedStudy_;
};

class HeliocentricEphemeridesStudyViewModel final : public Ulzo::StudyViewModels::EphemeridesStudyViewModel,
                                                    public StudyModelOfKind {
public:
    using Model = WorkspaceModels::HeliocentricEphemeridesStudy;
    HeliocentricEphemeridesStudyViewModel(std::shared_ptr<Model> study,
                                          const std::shared_ptr<Ulzo::StudyViewModels::ViewModelServices>& services)
        : EphemeridesStudyViewModel(study, services, Model::KindOrigin),
          StudyModelOfKind(study),
          typedStudy_(std::move(study)) {}
    const std::shared_ptr<Model>& HeliocentricEphemeridesStudy() const { return typedStudy_; }
    void SetHeliocentricEphemeridesStudy(std::shared_ptr<Model> value) { typedStudy_ = std::move(value); }

private:
    std::shared_ptr<Model> typedStudy_;
};

// Every kind's view model, each bound to the catalog entry of its Model.
using StudyViewModelKinds =
    WorkspaceModels::StudyKindClasses<GeocentricEphemeridesStudyViewModel, TopocentricEphemeridesStudyViewModel,
                                      HeliocentricEphemeridesStudyViewModel>;

// Gives the catalog of study kinds its view-model half. Every entry point of
// this library that needs the catalog's view-model factories calls it first;
// it does its work once, and callers on other threads wait for it.
void RegisterStudyViewModelTypes();

}  // namespace Ulzo::WorkspaceViewModels
