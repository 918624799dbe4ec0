#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "presets/RecordStudyCapabilities.h"
#include "presets/SelectableBodiesPreset.h"
#include "studies/viewmodels/DialogOwner.h"
#include "studies/viewmodels/EphemerisStudyServices.h"
#include "core/Logging.h"
#include "records/RecordsExporterService.h"
#include "services/Infrastructure/ExportSettingsService.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// Every service a study view model needs, in one object that the composition
// root builds once and hands to whatever makes study view models (the
// workspace repository, the workspace, the readers of workspace files).
class ViewModelServices final {
public:
    using SelectableBodiesPresetManagerPtr =
        std::shared_ptr<Contracts::Interfaces::IPresetManager<AppServices::SwissEph::SelectableBodiesPreset>>;
    // The bytes of memory the machine has available now; none when unknown.
    using AvailableMemorySource = std::function<std::optional<std::uint64_t>()>;

    static constexpr const char* FailureReporterCategory = "Vantel.MessageDialogs.Services.OperationFailureReporter";

    // Capabilities are required; without a logger factory nothing is logged,
    // without a failure reporter one is built over the message dialogs. The
    // dispatcher brings finished background work back to the UI thread; the
    // executor runs that work, and without one the bundle keeps its own, which
    // joins its threads when the last study lets go of it. The dialog owner
    // is the window the studies' dialogs open over.
    ViewModelServices(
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
        std::shared_ptr<AppServices::Core::BackgroundExecutor> backgroundExecutor = nullptr,
        SwissEph::DialogOwner dialogOwner = {});

    const auto& ShowMessageDialogService() const { return showMessageDialogService_; }
    const auto& StudyDialogService() const { return studyDialogService_; }
    const auto& ActivityReportingService() const { return activityReportingService_; }
    const auto& RecordsExporterService() const { return recordsExporterService_; }
    const auto& ClipboardService() const { return clipboardService_; }
    const auto& LocationsDataService() const { return locationsDataService_; }
    const auto& EphemerisPresetManager() const { return ephemerisPresetManager_; }
    const auto& SelectableBodiesPresetManager() const { return selectableBodiesPresetManager_; }
    const AppServices::SwissEph::RecordStudyCapabilities& Capabilities() const { return capabilities_; }
    // Null when none was given: loggers of a null factory discard everything.
    const auto& LoggerFactory() const { return loggerFactory_; }
    const auto& FailureReporter() const { return failureReporter_; }
    const auto& UiDispatcher() const { return uiDispatcher_; }
    const auto& BackgroundExecutor() const { return backgroundExecutor_; }
    const SwissEph::DialogOwner& DialogOwner() const { return dialogOwner_; }
    // What a run weighs its size against: the system's own figure unless
    // another source was set before the study was made.
    const AvailableMemorySource& AvailableMemory() const { return availableMemory_; }
    void SetAvailableMemorySource(AvailableMemorySource source);
    // How exports are written (a describing header, decimal commas); without
    // a service, as plain CSV.
    const std::shared_ptr<Infrastructure::IExportSettingsService>& ExportSettings() const { return exportSettings_; }
    void SetExportSettings(std::shared_ptr<Infrastructure::IExportSettingsService> settings) {
        exportSettings_ = std::move(settings);
    }

    // Built on first use, then the same object for every study.
    const std::shared_ptr<EphemerisStudyServices>& EphemerisServices();

private:
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> showMessageDialogService_;
    std::shared_ptr<AppServices::Core::Interfaces::IStudyDialogService> studyDialogService_;
    std::shared_ptr<AppServices::Core::IActivityReportingService> activityReportingService_;
    std::shared_ptr<RecordGenerators::Export::IRecordsExporterService> recordsExporterService_;
    std::shared_ptr<AppServices::Core::IClipboardService> clipboardService_;
    std::shared_ptr<EphemerisStudyServices::ILocationsDataService> locationsDataService_;
    EphemerisStudyServices::EphemerisPresetManagerPtr ephemerisPresetManager_;
    SelectableBodiesPresetManagerPtr selectableBodiesPresetManager_;
    AppServices::SwissEph::RecordStudyCapabilities capabilities_;
    std::shared_ptr<Logging::LoggerFactory> loggerFactory_;
    std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter> failureReporter_;
    std::shared_ptr<AppServices::Core::IUiDispatcher> uiDispatcher_;
    std::shared_ptr<AppServices::Core::BackgroundExecutor> backgroundExecutor_;
    SwissEph::DialogOwner dialogOwner_;
    std::shared_ptr<EphemerisStudyServices> ephemerisServices_;
    AvailableMemorySource availableMemory_;
    std::shared_ptr<Infrastructure::IExportSettingsService> exportSettings_;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
