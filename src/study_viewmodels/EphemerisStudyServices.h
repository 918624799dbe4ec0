/*
 * Gathers the services a study works with into one object that is filled in the constructor and
 * only read afterwards. Each accessor returns a const reference to its member, so a caller can use
 * or copy a pointer but cannot put another in its place. Copying the object copies the pointers
 * and the dialog owner, not the services behind them, so the copies go on sharing the same
 * services.
 */
#pragma once

#include <memory>

#include "ephemeris/Location.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "presets/EphemerisPreset.h"
#include "presets/ICollectionDataService.h"
#include "presets/IPresetManager.h"
#include "presets/IStudyDialogService.h"
#include "services/ActivityReportingService.h"
#include "services/BackgroundExecutor.h"
#include "services/IClipboardService.h"
#include "services/IUiDispatcher.h"
#include "study_viewmodels/DialogOwner.h"

namespace Ulzo::StudyViewModels {

// The part of the view-model services that the settings and run layer of a
// study uses; cut once from ViewModelServices and shared by every study.
class EphemerisStudyServices final {
public:
    using ILocationsDataService = Ulzo::Presets::ICollectionDataService<EphemerisEngine::Location>;
    using EphemerisPresetManagerPtr = std::shared_ptr<Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>>;

    // Takes its arguments by value and moves them into the members: a caller that passes an lvalue
    // keeps its own share, one that moves its pointer in hands the share over. No pointer is
    // tested, so a null given here is stored and comes out of its accessor as null.
    EphemerisStudyServices(std::shared_ptr<FailureReporting::IShowMessageDialogService> showMessageDialogService,
                           std::shared_ptr<FailureReporting::IOperationFailureReporter> failureReporter,
                           std::shared_ptr<Ulzo::Presets::IStudyDialogService> studyDialogService,
                           std::shared_ptr<Ulzo::Services::IActivityReportingService> activityReportingService,
                           std::shared_ptr<Ulzo::Services::IClipboardService> clipboardService,
                           std::shared_ptr<ILocationsDataService> locationsDataService,
                           EphemerisPresetManagerPtr ephemerisPresetManager,
                           std::shared_ptr<Ulzo::Services::IUiDispatcher> uiDispatcher,
                           std::shared_ptr<Ulzo::Services::BackgroundExecutor> backgroundExecutor,
                           Ulzo::StudyViewModels::DialogOwner dialogOwner)
        : showMessageDialogService_(std::move(showMessageDialogService)),
          failureReporter_(std::move(failureReporter)),
          studyDialogService_(std::move(studyDialogService)),
          activityReportingService_(std::move(activityReportingService)),
          clipboardService_(std::move(clipboardService)),
          locationsDataService_(std::move(locationsDataService)),
          ephemerisPresetManager_(std::move(ephemerisPresetManager)),
          uiDispatcher_(std::move(uiDispatcher)),
          backgroundExecutor_(std::move(backgroundExecutor)),
          dialogOwner_(std::move(dialogOwner)) {}

    // The reference is good only as long as this object lives. Work that may outlast it, such as a
    // task on another thread, has to copy the pointer to hold a share of its own.
    const auto& ShowMessageDialogService() const { return showMessageDialogService_; }
    const auto& FailureReporter() const { return failureReporter_; }
    const auto& StudyDialogService() const { return studyDialogService_; }
    const auto& ActivityReportingService() const { return activityReportingService_; }
    const auto& ClipboardService() const { return clipboardService_; }
    const auto& LocationsDataService() const { return locationsDataService_; }
    const auto& EphemerisPresetManager() const { return ephemerisPresetManager_; }
    // Where work that finished on a pool thread comes back to.
    const auto& UiDispatcher() const { return uiDispatcher_; }
    // Where runs and exports compute: threads that are joined at exit.
    const auto& BackgroundExecutor() const { return backgroundExecutor_; }
    // The window a study's dialogs open over.
    const Ulzo::StudyViewModels::DialogOwner& DialogOwner() const { return dialogOwner_; }

private:
    std::shared_ptr<FailureReporting::IShowMessageDialogService> showMessageDialogService_;
    std::shared_ptr<FailureReporting::IOperationFailureReporter> failureReporter_;
    std::shared_ptr<Ulzo::Presets::IStudyDialogService> studyDialogService_;
    std::shared_ptr<Ulzo::Services::IActivityReportingService> activityReportingService_;
    std::shared_ptr<Ulzo::Services::IClipboardService> clipboardService_;
    std::shared_ptr<ILocationsDataService> locationsDataService_;
    EphemerisPresetManagerPtr ephemerisPresetManager_;
    std::shared_ptr<Ulzo::Services::IUiDispatcher> uiDispatcher_;
    // Members go in reverse order of declaration, so this share of the executor is released before
    // the dispatcher and the other services above. The executor itself ends there only if no one
    // else holds a share.
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> backgroundExecutor_;
    // Held by value, unlike the services. The type is written with its namespace because inside
    // this class the plain name DialogOwner finds the accessor.
    Ulzo::StudyViewModels::DialogOwner dialogOwner_;
};

}  // namespace Ulzo::StudyViewModels
