#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/Logging.h"
#include "presets/RecordStudyCapabilities.h"
#include "presets/SelectableBodiesPreset.h"
#include "records/RecordsExporterService.h"
#include "services/ExportSettingsService.h"
#include "study_viewmodels/DialogOwner.h"
#include "study_viewmodels/EphemerisStudyServices.h"

namespace Ulzo::StudyViewModels {

// Every service a study view model needs, in one object that the composition
// root builds once and hands to whatever makes study view models (the
// workspace repository, the workspace, the readers of workspace files).
class ViewModelServices final {
public:
    using SelectableBodiesPresetManagerPtr =
        std::shared_ptr<Ulzo::Presets::IPresetManager<Ulzo::Presets::SelectableBodiesPreset>>;
    // The bytes of memory the machine has available now; none when unknown.
    using AvailableMemorySource = std::function<std::optional<std::uint64_t>()>;

    static constexpr const char* FailureReporterCategory = "Vantel.MessageDialogs.Services.OperationFailureReporter";

    // Capabilities are required; without a logger factory nothing is logged,
    // without a failure reporter one is built over the message dialogs. The
    // dispatcher brings finished background work back to the UI thread; the
    // executor runs that work, and without one the bundle keeps its own, which
    // joins its threads when the last study lets go of it. The dialog owner
    // is the window the studies' dialogs open over.
    ViewModelServices(std::shared_ptr<FailureReporting::IShowMessageDialogService> showMessageDialogService,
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
                      std::shared_ptr<Ulzo::Services::BackgroundExecutor> backgroundExecutor = nullptr,
                      Ulzo::StudyViewModels::DialogOwner dialogOwner = {});

    const auto& ShowMessageDialogService() const { return showMessageDialogService_; }
    const auto& StudyDialogService() const { return studyDialogService_; }
    const auto& ActivityReportingService() const { return activityReportingService_; }
    const auto& RecordsExporterService() const { return recordsExporterService_; }
    const auto& ClipboardService() const { return clipboardService_; }
    const auto& LocationsDataService() const { return locationsDataService_; }
    const auto& EphemerisPresetManager() const { return ephemerisPresetManager_; }
    const auto& SelectableBodiesPresetManager() const { return selectableBodiesPresetManager_; }
    const Ulzo::Presets::RecordStudyCapabilities& Capabilities() const { return capabilities_; }
    // Null when none was given: loggers of a null factory discard everything.
    const auto& LoggerFactory() const { return loggerFactory_; }
    const auto& FailureReporter() const { return failureReporter_; }
    const auto& UiDispatcher() const { return uiDispatcher_; }
    const auto& BackgroundExecutor() const { return backgroundExecutor_; }
    const Ulzo::StudyViewModels::DialogOwner& DialogOwner() const { return dialogOwner_; }
    // What a run weighs its size against: the system's own figure unless
    // another source was set before the study was made.
    const AvailableMemorySource& AvailableMemory() const { return availableMemory_; }
    void SetAvailableMemorySource(AvailableMemorySource source);
    // How exports are written (a describing header, decimal commas); without
    // a service, as plain CSV.
    const std::shared_ptr<Ulzo::Services::IExportSettingsService>& ExportSettings() const { return exportSettings_; }
    void SetExportSettings(std::shared_ptr<Ulzo::Services::IExportSettingsService> settings) {
        exportSettings_ = std::move(settings);
    }

    // Built on first use, then the same object for every study.
    const std::shared_ptr<EphemerisStudyServices>& EphemerisServices();

private:
    std::shared_ptr<FailureReporting::IShowMessageDialogService> showMessageDialogService_;
    std::shared_ptr<Ulzo::Presets::IStudyDialogService> studyDialogService_;
    std::shared_ptr<Ulzo::Services::IActivityReportingService> activityReportingService_;
    std::shared_ptr<Ulzo::Records::IRecordsExporterService> recordsExporterService_;
    std::shared_ptr<Ulzo::Services::IClipboardService> clipboardService_;
    std::shared_ptr<EphemerisStudyServices::ILocationsDataService> locationsDataService_;
    EphemerisStudyServices::EphemerisPresetManagerPtr ephemerisPresetManager_;
    SelectableBodiesPresetManagerPtr selectableBodiesPresetManager_;
    Ulzo::Presets::RecordStudyCapabilities capabilities_;
    std::shared_ptr<Core::LoggerFactory> loggerFactory_;
    std::shared_ptr<FailureReporting::IOperationFailureReporter> failureReporter_;
    std::shared_ptr<Ulzo::Services::IUiDispatcher> uiDispatcher_;
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> backgroundExecutor_;
    Ulzo::StudyViewModels::DialogOwner dialogOwner_;
    std::shared_ptr<EphemerisStudyServices> ephemerisServices_;
    AvailableMemorySource availableMemory_;
    std::shared_ptr<Ulzo::Services::IExportSettingsService> exportSettings_;
};

}  // namespace Ulzo::StudyViewModels
