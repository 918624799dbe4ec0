#pragma once

#include <QAction>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "MainWindowTestSupport.h"

// The application as a user starts it, as the main window tests start it,
// over a data folder of its own that goes with it; its file pickers take
// the paths queued on `picker`.
class RealApplication {
public:
    explicit RealApplication(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        Ulzo::Composition::App::Options options;
        options.LocalApplicationData = folder_ / "AppData";
        options.ConfigureFileLogging = false;
        ulzo_ = StartApplication(std::move(options), picker);
        if (!ulzo_) throw std::runtime_error("The application did not start: its shared data never arrived.");
    }
    ~RealApplication() {
        ulzo_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    RealApplication(const RealApplication&) = delete;
    RealApplication& operator=(const RealApplication&) = delete;

    Ulzo::ApplicationWindow::MainWindow& Window() const { return *ulzo_->Window(); }
    QAction* Action(const char* name) const { return Window().findChild<QAction*>(QString::fromLatin1(name)); }

    const std::shared_ptr<ScriptedStorageProvider> picker = std::make_shared<ScriptedStorageProvider>();

private:
    std::filesystem::path folder_;
    std::unique_ptr<Ulzo::ApplicationWindow::UlzoApplication> ulzo_;
};
