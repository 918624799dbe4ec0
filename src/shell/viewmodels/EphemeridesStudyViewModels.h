#pragma once

#include <memory>

#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"
#include "studies/viewmodels/ViewModelServices.h"
#include "shell/models/EphemeridesStudies.h"

namespace Ulzo::ViewModels {

// An ephemerides study of one of the application's kinds, with the model the
// chain was built with at hand for saving and copying.
class EphemeridesStudyViewModel : public Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase {
public:
    using ViewModelServices = Vantel::Controls::SwissEph::ViewModels::ViewModelServices;
    using EphemeridesStudy = Vantel::RecordGenerators::Studies::EphemeridesStudy;

    EphemeridesStudyViewModel(std::shared_ptr<EphemeridesStudy> study, const std::shared_ptr<ViewModelServices>& services,
                              Vantel::SwissEphemeris::CoordinateOrigin fixedCoordinateOrigin)
        : EphemeridesStudyViewModelBase(study, services, fixedCoordinateOrigin), study_(std::move(study)) {}

    const std::shared_ptr<EphemeridesStudy>& Study() const { return study_; }

private:
    std::shared_ptr<EphemeridesStudy> study_;
};

// A study view model of one kind: the chain with the kind's origin fixed, so
// the origin choice offers that origin alone and writes to it change nothing.
template <class TModel>
class FixedOriginEphemeridesStudyViewModel : public EphemeridesStudyViewModel {
public:
    using Model = TModel;

    FixedOriginEphemeridesStudyViewModel(std::shared_ptr<TModel> study, const std::shared_ptr<ViewModelServices>& services)
        : EphemeridesStudyViewModel(study, services, TModel::KindOrigin), typedStudy_(std::move(study)) {}

protected:
    // Only this reference changes; the chain keeps the model it was built with.
    const std::shared_ptr<TModel>& TypedStudy() const { return typedStudy_; }
    void SetTypedStudy(std::shared_ptr<TModel> value) { typedStudy_ = std::move(value); }

private:
    std::shared_ptr<TModel> typedStudy_;
};

class GeocentricEphemeridesStudyViewModel final : public FixedOriginEphemeridesStudyViewModel<Models::GeocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudyViewModel::FixedOriginEphemeridesStudyViewModel;
    const std::shared_ptr<Models::GeocentricEphemeridesStudy>& GeocentricEphemeridesStudy() const { return TypedStudy(); }
    void SetGeocentricEphemeridesStudy(std::shared_ptr<Models::GeocentricEphemeridesStudy> value) {
        SetTypedStudy(std::move(value));
    }
};

class TopocentricEphemeridesStudyViewModel final
    : public FixedOriginEphemeridesStudyViewModel<Models::TopocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudyViewModel::FixedOriginEphemeridesStudyViewModel;
    const std::shared_ptr<Models::TopocentricEphemeridesStudy>& TopocentricEphemeridesStudy() const { return TypedStudy(); }
    void SetTopocentricEphemeridesStudy(std::shared_ptr<Models::TopocentricEphemeridesStudy> value) {
        SetTypedStudy(std::move(value));
    }
};

class HeliocentricEphemeridesStudyViewModel final
    : public FixedOriginEphemeridesStudyViewModel<Models::HeliocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudyViewModel::FixedOriginEphemeridesStudyViewModel;
    const std::shared_ptr<Models::HeliocentricEphemeridesStudy>& HeliocentricEphemeridesStudy() const {
        return TypedStudy();
    }
    void SetHeliocentricEphemeridesStudy(std::shared_ptr<Models::HeliocentricEphemeridesStudy> value) {
        SetTypedStudy(std::move(value));
    }
};

// Gives the catalog of study kinds its view-model half. Every entry point of
// this library that needs the catalog's view-model factories calls it first;
// it does its work once, and callers on other threads wait for it.
void RegisterStudyViewModelTypes();

}  // namespace Ulzo::ViewModels
