/*
 * Bundles the shared services that a study's view model uses for dialogs, status messages,
 * clipboard, locations, presets and background work. The constructor stores what it is given
 * without testing for null, and the getters hand it out read-only, so the set does not change
 * after construction. The users decide what a missing service means: the view model's constructor
 * refuses a missing locations service, running work without an executor throws, and returning
 * freed memory is silently skipped without one.
 */
#pragma once

#include <memory>

#include "services/AppServices/ActivityReportingService.h"
#include "services/AppServices/BackgroundExecutor.h"
#include "services/AppServices/IClipboardService.h"
#include "services/AppServices/IUiDispatcher.h"
#include "presets/IStudyDialogService.h"
#include "presets/EphemerisPreset.h"
#include "presets/ICollectionDataService.h"
#include "presets/IPresetManager.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "ephemeris/Location.h"
#include "studies/viewmodels/DialogOwner.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// The part of the view-model services that the settings and run layer of a
// study uses; cut once from ViewModelServices and shared by every study.
class EphemerisStudyServices final {
public:
    using ILocationsDataService = AppServices::SwissEph::ReferenceData::ICollectionDataService<SwissEphemeris::Location>;
    using EphemerisPresetManagerPtr =
        std::shared_ptr<Contracts::Interfaces::IPresetManager<AppServices::SwissEph::EphemerisPreset>>;

    // Takes the pointers by value and moves them in, so a caller can either share a service or
    // hand over its own reference.
    EphemerisStudyServices(
        std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> showMessageDialogService,
        std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter> failureReporter,
        std::shared_ptr<AppServices::Core::Interfaces::IStudyDialogService> studyDialogService,
        std::shared_ptr<AppServices::Core::IActivityReportingService> activityReportingService,
        std::shared_ptr<AppServices::Core::IClipboardService> clipboardService,
        std::shared_ptr<ILocationsDataService> locationsDataService, EphemerisPresetManagerPtr ephemerisPresetManager,
        std::shared_ptr<AppServices::Core::IUiDispatcher> uiDispatcher,
        std::shared_ptr<AppServices::Core::BackgroundExecutor> backgroundExecutor, SwissEph::DialogOwner dialogOwner)
        : showMessageDialogService_(std::move(showMessageDialogService)), failureReporter_(std::move(failureReporter)),
          studyDialogService_(std::move(studyDialogService)),
          activityReportingService_(std::move(activityReportingService)), clipboardService_(std::move(clipboardService)),
          locationsDataService_(std::move(locationsDataService)),
          ephemerisPresetManager_(std::move(ephemerisPresetManager)), uiDispatcher_(std::move(uiDispatcher)),
          backgroundExecutor_(std::move(backgroundExecutor)), dialogOwner_(std::move(dialogOwner)) {}

    // The getters return a reference to the stored pointer, not a new owner. Code that may outlive
    // this object has to copy it, as UiPoster does with the dispatcher.
    const auto& ShowMessageDialogService() const { return showMessageDialogService_; }
    // Used in two ways: a failed export is reported through ReportAsync, while a failed copy is
    // only logged here and shown through the message dialog service.
    const auto& FailureReporter() const { return failureReporter_; }
    const auto& StudyDialogService() const { return studyDialogService_; }
    // An export opens with ActivityUnderway and closes with SetIdleState; copying a record only
    // shows a passing message.
    const auto& ActivityReportingService() const { return activityReportingService_; }
    const auto& ClipboardService() const { return clipboardService_; }
    // Each study points at this service's item list and shares ownership of the service through
    // it, so the list stays alive while a study holds it.
    const auto& LocationsDataService() const { return locationsDataService_; }
    // The study dereferences this without a test when its preset manager is asked for, so it must
    // not be null by then.
    const auto& EphemerisPresetManager() const { return ephemerisPresetManager_; }
    // Where work that finished on a pool thread comes back to.
    const auto& UiDispatcher() const { return uiDispatcher_; }
    // Where runs and exports compute: threads that are joined at exit.
    const auto& BackgroundExecutor() const { return backgroundExecutor_; }
    // The window a study's dialogs open over.
    const SwissEph::DialogOwner& DialogOwner() const { return dialogOwner_; }

private:
    // Shared ownership lets a service outlive this bundle for as long as a study or a queued
    // action still holds it.
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> showMessageDialogService_;
    std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter> failureReporter_;
    std::shared_ptr<AppServices::Core::Interfaces::IStudyDialogService> studyDialogService_;
    std::shared_ptr<AppServices::Core::IActivityReportingService> activityReportingService_;
    std::shared_ptr<AppServices::Core::IClipboardService> clipboardService_;
    std::shared_ptr<ILocationsDataService> locationsDataService_;
    EphemerisPresetManagerPtr ephemerisPresetManager_;
    std::shared_ptr<AppServices::Core::IUiDispatcher> uiDispatcher_;
    std::shared_ptr<AppServices::Core::BackgroundExecutor> backgroundExecutor_;
    // Held by value, unlike the services above.
    SwissEph::DialogOwner dialogOwner_;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
