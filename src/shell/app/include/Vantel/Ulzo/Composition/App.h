#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "Vantel/AppShell/ServiceContainer.h"
#include "Vantel/AppShell/Services/WorkspaceFileRequests.h"
#include "Vantel/Logging.h"
#include "Vantel/SwissEphemeris/EphemerisDataCheck.h"
#include "Vantel/Ulzo/Composition/ServiceComposition.h"

namespace Ulzo::Composition {

// The start-up of the application once the toolkit runs: the container, the
// last-resort handlers, the ephemeris data folder, the theme, the main window
// with its view model, workspace files named on the command line, and, once
// the main window is shown, the background start-up work. The main window
// itself belongs to the application's views, so it comes from a factory.
class App final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* LoggerCategory = "Ulzo.App";
    static constexpr const char* StartupErrorTitle = "Startup Error";
    static constexpr const char* StartupErrorMessage =
        "Application initialization did not complete; some data may be unavailable. See the log file for details.";
    static constexpr const char* MissingFilesTitle = "Ephemeris Files Missing";

    struct Options {
        // Null: no main window (a lifetime without one); start-up stops
        // after the theme.
        std::function<QWidget*()> CreateMainWindow;
        Services::ShowWindowService::EditorWindowFactory EditorWindowFactory;
        std::vector<std::string> Arguments;
        std::optional<std::filesystem::path> LocalApplicationData;
        bool ConfigureFileLogging = true;
        // Where "Ephemerides" lies; the executable's folder when none.
        std::optional<std::filesystem::path> EphemerisBaseDirectory;
    };

    explicit App(Options options);
    ~App() override;

    void OnFrameworkInitializationCompleted();

    QWidget* MainWindow() const { return mainWindow_; }
    const std::shared_ptr<Vantel::AppShell::ServiceContainer>& ServiceProvider() const { return services_; }
    const std::optional<Vantel::SwissEphemeris::EphemerisDataCheck>& DataCheck() const { return dataCheck_; }
    Vantel::AppShell::Services::WorkspaceFileRequests* FileRequests() const { return fileRequests_.get(); }

    // Runs once the main window is first shown.
    void OnMainWindowLoaded();

    void AboutMenuItem_Click();

    void InitializeApplicationAsync();
    void WarnOfMissingEphemerisFilesAsync();
    void OpenRequestedWorkspaceFileAsync();
    void SurfaceUpdateStatusAsync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyStoredTheme();
    void OpenGateWhenSettled(std::exception_ptr loadFailure);
    void WarmUpEphemerisThreadPoolAsync();

    Options options_;
    std::shared_ptr<Vantel::AppShell::ServiceContainer> services_;
    Vantel::Logging::Logger logger_;
    QPointer<QWidget> mainWindow_;
    std::unique_ptr<Vantel::AppShell::Services::WorkspaceFileRequests> fileRequests_;
    std::optional<Vantel::SwissEphemeris::EphemerisDataCheck> dataCheck_;
    std::string themeName_ = "Dark";
    bool loaded_ = false;
    std::thread warmUp_;
    // Shared with the update check's worker, which must not call back into
    // an application that has ended.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ulzo::Composition
