/*
 * Bundles the services that study view models share and fills in the ones that may be left out:
 * the failure reporter, the background executor and the memory source. The constructor settles
 * these defaults, so later readers need no fallback of their own. The narrower ephemeris bundle is
 * assembled from the same members on first request and then kept.
 */
#include "study_viewmodels/ViewModelServices.h"

#include "core/Exceptions.h"
#include "core/SystemMemory.h"
#include "failure_reporting/OperationFailureReporter.h"

namespace Ulzo::StudyViewModels {

// Only the capabilities are checked; other services are stored as given, even when null, apart
// from the executor and the reporter, which get defaults. The parameters are moved from in the
// initializer list, so the body has to read the members instead.
ViewModelServices::ViewModelServices(
    std::shared_ptr<FailureReporting::IShowMessageDialogService> showMessageDialogService,
    std::shared_ptr<Ulzo::Presets::IStudyDialogService> studyDialogService,
    std::shared_ptr<Ulzo::Services::IActivityReportingService> activityReportingService,
    std::shared_ptr<Ulzo::Records::IRecordsExporterService> recordsExporterService,
    std::shared_ptr<Ulzo::Services::IClipboardService> clipboardService,
    std::shared_ptr<EphemerisStudyServices::ILocationsDataService> locationsDataService,
    EphemerisStudyServices::EphemerisPresetManagerPtr ephemerisPresetManager,
    SelectableBodiesPresetManagerPtr selectableBodiesPresetManager,
    std::optional<Ulzo::Presets::RecordStudyCapabilities> capabilities,
    std::shared_ptr<Core::LoggerFactory> loggerFactory,
    std::shared_ptr<FailureReporting::IOperationFailureReporter> failureReporter,
    std::shared_ptr<Ulzo::Services::IUiDispatcher> uiDispatcher,
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> backgroundExecutor,
    Ulzo::StudyViewModels::DialogOwner dialogOwner)
    : showMessageDialogService_(std::move(showMessageDialogService)),
      studyDialogService_(std::move(studyDialogService)),
      activityReportingService_(std::move(activityReportingService)),
      recordsExporterService_(std::move(recordsExporterService)),
      clipboardService_(std::move(clipboardService)),
      locationsDataService_(std::move(locationsDataService)),
      ephemerisPresetManager_(std::move(ephemerisPresetManager)),
      selectableBodiesPresetManager_(std::move(selectableBodiesPresetManager)),
      loggerFactory_(std::move(loggerFactory)),
      failureReporter_(std::move(failureReporter)),
      uiDispatcher_(std::move(uiDispatcher)),
      backgroundExecutor_(backgroundExecutor ? std::move(backgroundExecutor)
                                             : std::make_shared<Ulzo::Services::BackgroundExecutor>()),
      dialogOwner_(std::move(dialogOwner)),
      availableMemory_(&Core::AvailableBytes) {
    if (!capabilities) throw Core::ArgumentException("capabilities");
    capabilities_ = *capabilities;
    // Built in the body because it needs the dialog service and logger factory members already in
    // place.
    if (!failureReporter_) {
        // A default logger discards its entries, which is what "no logger
        // factory" asks for; the dialogs are still shown.
        Core::Logger logger = loggerFactory_ ? loggerFactory_->CreateLogger(FailureReporterCategory) : Core::Logger{};
        failureReporter_ =
            FailureReporting::OperationFailureReporter::CreateFrom(showMessageDialogService_, std::move(logger));
    }
}

void ViewModelServices::SetAvailableMemorySource(AvailableMemorySource source) {
    // An empty source brings back the system's figure, so availableMemory_ always holds something
    // callable.
    availableMemory_ = source ? std::move(source) : AvailableMemorySource(&Core::AvailableBytes);
}

// The bundle copies the members as they stand at the first call. Neither the memory source nor the
// export settings go into it, so setting those later does not make it stale. The returned
// reference is to a member and lives only as long as this object; copy the pointer to keep the
// bundle longer.
const std::shared_ptr<EphemerisStudyServices>& ViewModelServices::EphemerisServices() {
    if (!ephemerisServices_) {
        ephemerisServices_ = std::make_shared<EphemerisStudyServices>(
            showMessageDialogService_, failureReporter_, studyDialogService_, activityReportingService_,
            clipboardService_, locationsDataService_, ephemerisPresetManager_, uiDispatcher_, backgroundExecutor_, dialogOwner_);
    }
    return ephemerisServices_;
}

}  // namespace Ulzo::StudyViewModels
