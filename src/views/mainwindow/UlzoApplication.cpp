/*
 * Runs the application's life from theme to teardown: the constructor installs the theme and
 * window icon and then creates the App, Start lets the framework initialize and shows the window
 * if one was made, and the destructor takes both down.
 */
#include "views/mainwindow/UlzoApplication.h"

#include "views/resources/AppTheme.h"
#include "views/resources/ApplicationIcon.h"
#include "shell/app/MainViewModel.h"
#include "views/studyviews/DefaultSettingsEditorView.h"
#include "views/mainwindow/MainWindow.h"

namespace Ulzo::Views {

UlzoApplication::UlzoApplication(Composition::App::Options options, ServicesHook beforeMainWindow) {
    // Colours and shapes are in place before the first window is built.
    Resources::AppTheme::Instance().Install();
    Resources::ApplicationIcon::InstallAsWindowIcon();
    // The callback reads app_, which is assigned only at the end of this constructor, so it must
    // not run before then.
    options.CreateMainWindow = [this, beforeMainWindow = std::move(beforeMainWindow)]() -> QWidget* {
        if (beforeMainWindow) beforeMainWindow(*app_->ServiceProvider());
        const auto& services = app_->ServiceProvider();
        window_ = std::make_unique<MainWindow>(services->GetRequired<ViewModels::MainViewModel>(),
                                               *services->GetRequired<Vantel::Controls::SwissEph::StudyViewServices>());
        // window_ keeps ownership; the caller gets a plain pointer.
        return window_.get();
    };
    if (!options.EditorWindowFactory) options.EditorWindowFactory = CreateDefaultSettingsEditorWindow;
    app_ = std::make_unique<Composition::App>(std::move(options));
}

UlzoApplication::~UlzoApplication() {
    // The window goes first because it was built with services from app_'s provider.
    window_.reset();
    app_.reset();
}

void UlzoApplication::Start() {
    app_->OnFrameworkInitializationCompleted();
    if (window_) window_->show();
}

}  // namespace Ulzo::Views
