/*
 * Installs the theme and icon, then gives the composition app one factory for the main window and
 * one for editor windows. The constructor builds no main window itself: the first factory does so
 * when the composition app calls it. That factory reads app_, so it must not run before the
 * constructor's last line has assigned app_.
 */
#include "application_window/UlzoApplication.h"

#include "app_viewmodels/MainViewModel.h"
#include "application_window/MainWindow.h"
#include "resources/AppTheme.h"
#include "resources/ApplicationIcon.h"
#include "services/WindowLayoutService.h"
#include "study_kind_views/DefaultSettingsEditorView.h"

namespace Ulzo::ApplicationWindow {

UlzoApplication::UlzoApplication(Composition::App::Options options, ServicesHook beforeMainWindow) {
    // Colours and shapes are in place before the first window is built.
    Ulzo::Resources::AppTheme::Instance().Install();
    Ulzo::Resources::ApplicationIcon::InstallAsWindowIcon();
    options.CreateMainWindow = [this, beforeMainWindow = std::move(beforeMainWindow)]() -> QWidget* {
        if (beforeMainWindow) beforeMainWindow(*app_->ServiceProvider());
        const auto& services = app_->ServiceProvider();
        window_ = std::make_unique<MainWindow>(services->GetRequired<AppViewModels::MainViewModel>(),
                                               *services->GetRequired<Ulzo::StudyViews::StudyViewServices>());
        window_->RememberLayoutIn(services->GetRequired<Ulzo::Services::IWindowLayoutService>());
        return window_.get();
    };
    // A factory the caller has already set is kept; this one only fills the gap.
    if (!options.EditorWindowFactory) options.EditorWindowFactory = StudyKindViews::CreateDefaultSettingsEditorWindow;
    app_ = std::make_unique<Composition::App>(std::move(options));
}

// The window is destroyed while the services it was built over still exist.
UlzoApplication::~UlzoApplication() {
    window_.reset();
    app_.reset();
}

void UlzoApplication::Start() {
    app_->OnFrameworkInitializationCompleted();
    // window_ is still null if start-up never called the factory.
    if (window_) window_->show();
}

}  // namespace Ulzo::ApplicationWindow
