/*
 * Fixes the shared main view model to this application's workspace and settings types and gives it
 * the product name and the file extension ".ulzo". The behaviour comes from the base; the
 * constructor only passes the services on.
 */
#pragma once

#include <memory>

#include "shell/app/MainViewModelBase.h"
#include "shell/models/DefaultSettingsModel.h"
#include "shell/app/IShowWindowService.h"
#include "shell/viewmodels/IWorkspaceRepository.h"
#include "shell/viewmodels/WorkspaceViewModel.h"

namespace Ulzo::ViewModels {

class MainViewModel final : public Vantel::AppShell::ViewModels::MainViewModelBase<WorkspaceViewModel, Models::DefaultSettingsModel> {
public:
    // A plain constant, readable before an instance exists, so a logger can be made with it and
    // then passed to the constructor.
    static constexpr const char* LoggerCategory = "Ulzo.ViewModels.MainViewModel";

    // The one window service serves as the base's shell window service. A null failureReporter is
    // replaced by one made from the message dialog service, and a null startupDataGate counts as
    // settled start-up data; the other service pointers must be set, or the base throws.
    MainViewModel(std::shared_ptr<IShowMessageDialogService> showMessageDialogService,
                  std::shared_ptr<Services::Interfaces::IShowWindowService> showWindowService,
                  std::shared_ptr<Services::Interfaces::IWorkspaceRepository> workspaceRepository,
                  std::shared_ptr<IRecentFilesManager> recentFilesManager,
                  std::shared_ptr<IDocumentHandlerService> documentHandlerService,
                  std::shared_ptr<IActivityReportingService> activityReportingServices,
                  std::shared_ptr<IThemeSettingsService> themeSettingsService, Vantel::Logging::Logger logger,
                  std::shared_ptr<IOperationFailureReporter> failureReporter,
                  std::shared_ptr<IStartupDataGate> startupDataGate, std::shared_ptr<BackgroundExecutor> executor,
                  Vantel::AppShell::ShellPlatform platform = {})
        : MainViewModelBase(Vantel::AppShell::ProductIdentity("Ulzo", ".ulzo"), std::move(showMessageDialogService),
                            std::move(showWindowService), std::move(workspaceRepository), std::move(recentFilesManager),
                            std::move(documentHandlerService), std::move(activityReportingServices),
                            std::move(themeSettingsService), std::move(logger), std::move(failureReporter),
                            std::move(startupDataGate), std::move(executor), std::move(platform)) {}
};

}  // namespace Ulzo::ViewModels
