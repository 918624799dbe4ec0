/*
 * Assembles the shared services of the study view models and fills in what the caller may leave
 * out: a background executor, a failure reporter and the source of the available memory.
 * Capabilities have no such default, so construction fails without them. The narrower bundle for
 * ephemeris studies is put together later, from the same objects, when it is first asked for.
 */
#include "studies/viewmodels/ViewModelServices.h"

#include "core/Exceptions.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "core/SystemMemory.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// The executor argument is tested before it is moved from, so a given executor is kept and a null
// one is replaced by a new one. Handlers in the body must read the members, because the shared
// pointer parameters have been moved out by then.
ViewModelServices::ViewModelServices(
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> showMessageDialogService,
    std::shared_ptr<AppServices::Core::Interfaces::IStudyDialogService> studyDialogService,
    std::shared_ptr<AppServices::Core::IActivityReportingService> activityReportingService,
    std::shared_ptr<RecordGenerators::Export::IRecordsExporterService> recordsExporterService,
    std::shared_ptr<AppServices::Core::IClipboardService> clipboardService,
    std::shared_ptr<EphemerisStudyServices::ILocationsDataService> locationsDataService,
    EphemerisStudyServices::EphemerisPresetManagerPtr ephemerisPresetManager,
    SelectableBodiesPresetManagerPtr selectableBodiesPresetManager,
    std::optional<AppServices::SwissEph::RecordStudyCapabilities> capabilities,
    std::shared_ptr<Logging::LoggerFactory> loggerFactory,
    std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter> failureReporter,
    std::shared_ptr<AppServices::Core::IUiDispatcher> uiDispatcher,
    std::shared_ptr<AppServices::Core::BackgroundExecutor> backgroundExecutor, SwissEph::DialogOwner dialogOwner)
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
                                             : std::make_shared<AppServices::Core::BackgroundExecutor>()),
      dialogOwner_(std::move(dialogOwner)),
      availableMemory_(&SystemMemory::AvailableBytes) {
    // An empty optional must be turned away before the dereference below, which would otherwise be
    // undefined behaviour.
    if (!capabilities) throw ArgumentException("capabilities");
    capabilities_ = *capabilities;
    // A reporter that was passed in is kept as it is, and the logger factory is then not asked for
    // a logger here.
    if (!failureReporter_) {
        // A default logger discards its entries, which is what "no logger
        // factory" asks for; the dialogs are still shown.
        Logging::Logger logger = loggerFactory_ ? loggerFactory_->CreateLogger(FailureReporterCategory) : Logging::Logger{};
        failureReporter_ = MessageDialogs::Services::OperationFailureReporter::CreateFrom(showMessageDialogService_,
                                                                                        std::move(logger));
    }
}

// An empty function restores the system's figure, so availableMemory_ can be called without a
// check for emptiness.
void ViewModelServices::SetAvailableMemorySource(AvailableMemorySource source) {
    availableMemory_ = source ? std::move(source) : AvailableMemorySource(&SystemMemory::AvailableBytes);
}

const std::shared_ptr<EphemerisStudyServices>& ViewModelServices::EphemerisServices() {
    // The arguments are members that nothing changes after construction, so the result does not
    // depend on when the first call comes. The executor passed on is the one this object holds,
    // not a second one.
    if (!ephemerisServices_) {
        ephemerisServices_ = std::make_shared<EphemerisStudyServices>(
            showMessageDialogService_, failureReporter_, studyDialogService_, activityReportingService_,
            clipboardService_, locationsDataService_, ephemerisPresetManager_, uiDispatcher_, backgroundExecutor_, dialogOwner_);
    }
    return ephemerisServices_;
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
