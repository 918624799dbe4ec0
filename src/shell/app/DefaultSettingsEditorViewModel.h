/*
 * Binds the default-settings editor to this application's settings, side and workspace types. The
 * constructor takes the locations, the capabilities and the dialog owner from the workspace's
 * services and hands the base a factory, which the base calls once for the application side and
 * once for the workspace side.
 */
#pragma once

#include <memory>

#include "shell/app/DefaultSettingsEditorViewModelBase.h"
#include "shell/models/DefaultSettingsModel.h"
#include "shell/app/DefaultSettingsViewModel.h"
#include "shell/viewmodels/WorkspaceViewModel.h"

namespace Ulzo::ViewModels {

class DefaultSettingsEditorViewModel final
    : public Vantel::AppShell::ViewModels::DefaultSettingsEditorViewModelBase<Ulzo::Models::DefaultSettingsModel,
                                                                              DefaultSettingsViewModel, WorkspaceViewModel> {
public:
    // Without an executor the base writes the settings file inside the Save call.
    DefaultSettingsEditorViewModel(const std::shared_ptr<SettingsService>& settingsService,
                                   const std::shared_ptr<Workspace>& workspace, std::shared_ptr<DialogService> dialogService,
                                   std::shared_ptr<FailureReporter> failureReporter,
                                   std::shared_ptr<Vantel::AppServices::Core::BackgroundExecutor> executor = nullptr)
        : DefaultSettingsEditorViewModelBase(settingsService, workspace, std::move(dialogService),
                                             SidesOver(ServicesOf(workspace)), std::move(failureReporter),
                                             std::move(executor),
                                             ServicesOf(workspace).DialogOwner()) {}

private:
    using ViewModelServices = Vantel::Controls::SwissEph::ViewModels::ViewModelServices;

    // The sides offer the locations and time units of the workspace's
    // services, and the editor's dialogs open over their window.
    static const ViewModelServices& ServicesOf(const std::shared_ptr<Workspace>& workspace) {
        // Runs while the base's arguments are evaluated, so a missing workspace or missing
        // services throw before the base is constructed.
        if (!workspace || !workspace->Services()) throw Vantel::ArgumentException("workspace");
        return *workspace->Services();
    }
    static SideFactory SidesOver(const ViewModelServices& services) {
        // Both values are captured in the factory itself, so a call to it does not go back to the
        // services object.
        return [locations = services.LocationsDataService(),
                capabilities = services.Capabilities()](std::shared_ptr<Ulzo::Models::DefaultSettingsModel> model) {
            return std::make_unique<DefaultSettingsViewModel>(std::move(model), locations, capabilities);
        };
    }
};

}  // namespace Ulzo::ViewModels
