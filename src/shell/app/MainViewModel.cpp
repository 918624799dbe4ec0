#include "shell/app/MainViewModel.h"

// The application's main view model is a template instance; compiling it here
// keeps its errors in this library rather than in the first view using it.
template class Vantel::AppShell::ViewModels::MainViewModelBase<Ulzo::ViewModels::WorkspaceViewModel,
                                                               Ulzo::Models::DefaultSettingsModel>;
