#pragma once

#include <functional>
#include <memory>

#include "composition/App.h"

namespace Ulzo::ApplicationWindow {

class MainWindow;

// The composition root joined to the application's windows: the start-up
// sequence builds the services and this main window over the main view model,
// and the window service opens the application's own editor windows.
class UlzoApplication {
public:
    // Runs on the built container before the main window resolves anything
    // from it: where a test puts its stand-ins (a file picker, say).
    using ServicesHook = std::function<void(Ulzo::AppViewModels::ServiceContainer&)>;

    explicit UlzoApplication(Composition::App::Options options, ServicesHook beforeMainWindow = {});
    ~UlzoApplication();
    UlzoApplication(const UlzoApplication&) = delete;
    UlzoApplication& operator=(const UlzoApplication&) = delete;

    // Runs the start-up sequence and shows the main window; the background
    // start-up work follows once the window is shown.
    void Start();

    Composition::App& App() const { return *app_; }
    MainWindow* Window() const { return window_.get(); }

private:
    std::unique_ptr<Composition::App> app_;
    // Ends before the services it shows.
    std::unique_ptr<MainWindow> window_;
};

}  // namespace Ulzo::ApplicationWindow
