#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_viewmodels/ServiceContainer.h"
#include "composition/ServiceComposition.h"
#include "composition/WorkspaceFileRequests.h"
#include "core/Logging.h"
#include "ephemeris/EphemerisDataCheck.h"

namespace Ulzo::Composition {

// The start-up of the application once the toolkit runs: the container, the
// last-resort handlers, the ephemeris data folder, the theme, the main window
// with its view model, workspace files named on the command line, and, once
// the main window is shown, the background start-up work. The main window
// itself belongs to the application's views, so it comes from a factory.
//
// The background work runs on the container's BackgroundExecutor: the
// worker-pool warm-up, the four shared-data loads and the read of the
// default settings side by side, and the update check, which starts with
// them. Each outcome comes back to the UI thread while the application
// object lives; once all loads have settled the start-up data gate opens and the
// start-up goes on. At exit the view models are disposed first, then the
// executor is joined, then the container goes.
class App final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* LoggerCategory = "Ulzo.App";
    static constexpr const char* StartupErrorTitle = "Startup Error";
    static constexpr const char* StartupErrorMessage =
        "Application initialization did not complete; some data may be unavailable. See the log file for details.";
    static constexpr const char* MissingFilesTitle = "Ephemeris Files Missing";
    static constexpr const char* WorkersNotStartedTitle = "Ephemeris Workers Not Started";
    static constexpr const char* WorkersNotStartedMessage =
        "The worker threads that compute ephemerides could not be started, so no study can be run in this session. "
        "Restart the application to try again; the log file has the details.";

    struct Options {
        // Null: no main window (a lifetime without one); start-up stops
        // after the theme.
        std::function<QWidget*()> CreateMainWindow;
        ShowWindowService::EditorWindowFactory EditorWindowFactory;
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
    const std::shared_ptr<Ulzo::AppViewModels::ServiceContainer>& ServiceProvider() const { return services_; }
    const std::optional<Ulzo::EphemerisEngine::EphemerisDataCheck>& DataCheck() const { return dataCheck_; }
    WorkspaceFileRequests* FileRequests() const { return fileRequests_.get(); }

    // Runs once the main window has first been painted, or a while after it
    // was shown when no paint comes.
    void OnMainWindowLoaded();

    void AboutMenuItem_Click();

    // Starts the background start-up work and returns; the rest of the
    // start-up follows once the loads have settled.
    void InitializeApplication();
    // Finishes once the warning has been closed (at once when nothing is missing).
    QFuture<void> WarnOfMissingEphemerisFilesAsync();
    void OpenRequestedWorkspaceFile();
    void SurfaceUpdateStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyStoredTheme();
    void ContinueAfterLoads(std::exception_ptr loadFailure);
    void OpenGateWhenSettled(std::exception_ptr loadFailure);
    QFuture<void> ReportStartupFailure(std::exception_ptr error);
    void OpenRequestedWorkspaceFileOnceClosed(const QFuture<void>& startupMessage);
    void WarmUpEphemerisThreadPool();
    void ShutDownBackgroundWork();
    std::function<void()> ReadDefaultSettingsForLoad();

    Options options_;
    std::shared_ptr<Ulzo::AppViewModels::ServiceContainer> services_;
    Ulzo::Core::Logger logger_;
    QPointer<QWidget> mainWindow_;
    std::unique_ptr<WorkspaceFileRequests> fileRequests_;
    // The default settings' start-up read, begun before the main view model
    // builds its first workspace, which takes the file's values once read.
    std::function<std::function<void()>()> defaultSettingsRead_;
    std::weak_ptr<void> startupWorkspace_;
    std::optional<Ulzo::EphemerisEngine::EphemerisDataCheck> dataCheck_;
    std::string themeName_ = "Dark";
    bool loaded_ = false;
    bool warmUpStarted_ = false;
    static constexpr std::chrono::milliseconds LoadWithoutPaintDelay{500};
};

}  // namespace Ulzo::Composition
