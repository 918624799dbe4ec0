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
    DefaultSettingsEditorViewModel(std::shared_ptr<SettingsService> settingsService,
                                   std::shared_ptr<Workspace> workspace, std::shared_ptr<DialogService> dialogService,
                                   std::shared_ptr<FailureReporter> failureReporter,
                                   std::shared_ptr<Vantel::AppServices::Core::BackgroundExecutor> executor = nullptr)
        : DefaultSettingsEditorViewModelBase(
              std::move(settingsService), std::move(workspace), std::move(dialogService),
              [](std::shared_ptr<Ulzo::Models::DefaultSettingsModel> model) {
                  return std::make_unique<DefaultSettingsViewModel>(std::move(model));
              },
              std::move(failureReporter), std::move(executor)) {}
};

}  // namespace Ulzo::ViewModels
