#include "composition/App.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <thread>
#include <vector>

#include "app_viewmodels/IAboutDialogFactory.h"
#include "app_viewmodels/MainViewModel.h"
#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "presets/EphemerisPreset.h"
#include "presets/LocationsDataService.h"
#include "presets/SelectableBodiesPreset.h"
#include "services/BackgroundExecutor.h"
#include "services/LastResortExceptionHandlers.h"
#include "services/RecentFilesManager.h"
#include "services/StartupDataGate.h"
#include "services/ThemeSettingsService.h"
#include "services/UpdateCheckService.h"
#include "services/WhenReady.h"
#include "study_viewmodels/ViewModelServices.h"
#include "workspace_models/DefaultSettingsService.h"

namespace Ulzo::Composition {

namespace {

using namespace Ulzo::AppViewModels;
using namespace Ulzo::Core;
using namespace Ulzo::EphemerisEngine;
using namespace Ulzo::FailureReporting;
using namespace Ulzo::Presets;
using namespace Ulzo::Services;
using FailureReporting::IOperationFailureReporter;
using FailureReporting::IShowMessageDialogService;

using Ulzo::Services::BackgroundExecutor;

}  // namespace

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    if (mainWindow_) mainWindow_->removeEventFilter(this);
    if (!services_) return;
    // The main view model exists once a main window was made; it hands its
    // workspace back (its studies stop their runs) before anything is joined.
    try {
        if (fileRequests_) services_->GetRequired<AppViewModels::MainViewModel>()->Dispose();
    } catch (...) {
        logger_.LogError(std::current_exception(), "Disposing the main view model failed");
    }
    ShutDownBackgroundWork();
    fileRequests_.reset();
    services_->Dispose();
}

void App::OnFrameworkInitializationCompleted() {
    CompositionOptions composition;
    composition.MainWindow = [this]() -> QWidget* { return mainWindow_; };
    composition.EditorWindowFactory = options_.EditorWindowFactory;
    composition.LocalApplicationData = options_.LocalApplicationData;
    composition.ConfigureFileLogging = options_.ConfigureFileLogging;
    services_ = BuildServices(composition);

    logger_ = Core::GetLogger(LoggerCategory);
    Ulzo::Services::LastResortExceptionHandlers::Install(logger_);

    // Resolved first so that the container closes the library when it ends.
    services_->GetRequired<EphemerisEngine::EphemerisLifetime>();
    dataCheck_ = EphemerisEngine::EphemerisLifetime::Initialize(options_.EphemerisBaseDirectory);

    ApplyStoredTheme();

    if (!options_.CreateMainWindow) return;
    mainWindow_ = options_.CreateMainWindow();
    if (!mainWindow_) return;

    // Begun before the main view model exists, so that its first workspace
    // takes the built-in defaults instead of reading the file here.
    defaultSettingsRead_ = services_->GetRequired<WorkspaceModels::IDefaultSettingsService>()->BeginLoad();
    auto mainViewModel = services_->GetRequired<AppViewModels::MainViewModel>();
    startupWorkspace_ = mainViewModel->WorkspaceViewModel();
    mainViewModel->SetInitialTheme(themeName_);

    fileRequests_ = std::make_unique<WorkspaceFileRequests>(
        mainViewModel->Identity(),
        [weak = std::weak_ptr<AppViewModels::MainViewModel>(mainViewModel)](const std::string& path) {
            if (auto main = weak.lock()) main->OpenWorkspaceFile(path);
        },
        logger_, mainWindow_);
    // This desktop offers no activation source.
    fileRequests_->Listen(&options_.Arguments, nullptr);

    mainWindow_->installEventFilter(this);
    if (mainWindow_->isVisible())
        QMetaObject::invokeMethod(
            this, [this] { OnMainWindowLoaded(); }, Qt::QueuedConnection);
}

void App::ApplyStoredTheme() {
    themeName_ = "Dark";
    try {
        themeName_ = services_->GetRequired<Ulzo::Services::IThemeSettingsService>()->LoadTheme();
        ApplyThemeVariant(themeName_ == "Dark");
    } catch (...) {
        logger_.Log(Core::LogLevel::Warning, std::current_exception(),
                    "Theme preference could not be applied; falling back to Dark");
        themeName_ = "Dark";
        ApplyThemeVariant(true);
    }
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mainWindow_ || loaded_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Paint) {
        // Once the window is on screen: the loads, the workers' start and
        // the update check would otherwise take their share of the machine
        // while the first paint waits.
        QMetaObject::invokeMethod(
            this, [this] { OnMainWindowLoaded(); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Show) {
        // A window shown but never painted (covered, on a display that
        // shows nothing) still starts.
        QTimer::singleShot(LoadWithoutPaintDelay, this, [this] { OnMainWindowLoaded(); });
    }
    return QObject::eventFilter(watched, event);
}

void App::OnMainWindowLoaded() {
    if (loaded_) return;
    loaded_ = true;
    try {
        InitializeApplication();
    } catch (...) {
        OpenRequestedWorkspaceFileOnceClosed(ReportStartupFailure(std::current_exception()));
    }
}

QFuture<void> App::ReportStartupFailure(std::exception_ptr error) {
    try {
        services_->GetRequired<IOperationFailureReporter>()->Log(StartupErrorTitle, StartupErrorMessage, error);
        return services_->GetRequired<IShowMessageDialogService>()->ShowErrorDialogAsync(
            StartupErrorTitle, StartupErrorMessage, mainWindow_);
    } catch (...) {
        logger_.LogError(std::current_exception(), "Reporting the start-up failure failed");
    }
    return QtFuture::makeReadyFuture();
}

void App::OpenRequestedWorkspaceFileOnceClosed(const QFuture<void>& startupMessage) {
    // The file opens over the window, not over a start-up message still showing.
    Ulzo::Services::WhenReady(startupMessage, this, [this] { OpenRequestedWorkspaceFile(); });
}

void App::InitializeApplication() {
    auto locations = services_->GetRequired<Ulzo::Presets::ILocationsDataService>();
    auto ephemerisPresets = services_->GetRequired<Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>>();
    auto bodyPresets = services_->GetRequired<Ulzo::Presets::IPresetManager<Ulzo::Presets::SelectableBodiesPreset>>();
    auto recentFiles = services_->GetRequired<Ulzo::Services::IRecentFilesManager>();
    auto executor = services_->GetRequired<BackgroundExecutor>();

    if (dataCheck_) WarmUpEphemerisThreadPool();

    // The loads run side by side. Each reads and parses its file on a worker
    // and hands back the step that fills its collection, which runs here, on
    // the UI thread that owns the collections the window binds to (the
    // recent files do the same inside their manager). Nothing shows them
    // before the start-up data gate opens. Each load is tried even when
    // another failed; the first failure to arrive is the one reported.
    using Read = std::function<std::function<void()>()>;
    std::vector<Read> reads = {[locations] { return locations->ReadForLoad(); },
                               [ephemerisPresets] { return ephemerisPresets->ReadForLoad(); },
                               [bodyPresets] { return bodyPresets->ReadForLoad(); }};
    if (defaultSettingsRead_) reads.push_back([this] { return ReadDefaultSettingsForLoad(); });
    struct Settling {
        std::size_t remaining;
        std::exception_ptr firstFailure;
    };
    auto settling = std::make_shared<Settling>(Settling{reads.size() + 1, nullptr});
    // Also handed to the recent files, whose manager may outlive the application.
    const auto settle = [this, app = QPointer<App>(this), settling](std::exception_ptr error) {
        if (!app) return;
        if (error && !settling->firstFailure) settling->firstFailure = error;
        if (--settling->remaining == 0) ContinueAfterLoads(settling->firstFailure);
    };
    for (const Read& read : reads) {
        auto fill = std::make_shared<std::function<void()>>();
        executor->Run([read, fill] { *fill = read(); }, this,
                      [fill, settle](std::exception_ptr error) {
                          if (!error) {
                              try {
                                  (*fill)();
                              } catch (...) {
                                  error = std::current_exception();
                              }
                          }
                          settle(error);
                      });
    }
    recentFiles->Load(settle);
    SurfaceUpdateStatus();
}

// On a worker; the step it returns runs on the UI thread.
std::function<void()> App::ReadDefaultSettingsForLoad() {
    auto adopt = defaultSettingsRead_();
    return [this, adopt = std::move(adopt)] {
        adopt();
        // The start-up workspace was built from the built-in defaults while
        // the file was read; it takes the file's, unless it was replaced.
        auto main = services_->GetRequired<AppViewModels::MainViewModel>();
        const auto& workspace = main->WorkspaceViewModel();
        if (!workspace || workspace != startupWorkspace_.lock()) return;
        auto defaults = services_->GetRequired<WorkspaceModels::IDefaultSettingsService>()->GetSettings();
        workspace->ReplaceDefaultSettings(std::make_shared<WorkspaceModels::DefaultSettingsModel>(*defaults));
    };
}

void App::ContinueAfterLoads(std::exception_ptr loadFailure) {
    QFuture<void> startupMessage;
    try {
        OpenGateWhenSettled(loadFailure);
        startupMessage = WarnOfMissingEphemerisFilesAsync();
    } catch (...) {
        startupMessage = ReportStartupFailure(std::current_exception());
    }
    OpenRequestedWorkspaceFileOnceClosed(startupMessage);
}

void App::OpenGateWhenSettled(std::exception_ptr loadFailure) {
    services_->GetRequired<Ulzo::Services::StartupDataGate>()->Open();
    auto main = services_->GetRequired<AppViewModels::MainViewModel>();
    main->OpenLocationsEditorCmd().NotifyCanExecuteChanged();
    main->OpenDefaultSettingsEditorCmd().NotifyCanExecuteChanged();
    if (loadFailure) std::rethrow_exception(loadFailure);
}

void App::WarmUpEphemerisThreadPool() {
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                   EphemerisEngine::SwissEphemerisThreadPool::MaxDefaultWorkers);
    warmUpStarted_ = true;
    // Not awaited: ephemeris work that starts early waits for the pool. A
    // pool that cannot start is said at once, not found out later as a
    // run that waits and times out.
    // The warm-up ends on the worker that settles it; no thread waits for it.
    services_->GetRequired<BackgroundExecutor>()->RunHandingOff(
        [workers, logger = logger_](BackgroundExecutor::Finish finish) {
            auto settled = [logger, finish = std::move(finish)](std::exception_ptr error) {
                if (error) logger.LogError(error, "Swiss Ephemeris thread pool warm-up failed");
                finish(error);
            };
            try {
                EphemerisEngine::SwissEphemerisThreadPool::Initialize(workers, settled);
            } catch (...) {
                settled(std::current_exception());
            }
        },
        this,
        [this](std::exception_ptr error) {
            if (!error) return;
            try {
                services_->GetRequired<IShowMessageDialogService>()->ShowErrorDialogAsync(
                    WorkersNotStartedTitle, WorkersNotStartedMessage, mainWindow_);
            } catch (...) {
                logger_.LogError(std::current_exception(), "Reporting the warm-up failure failed");
            }
        });
}

void App::SurfaceUpdateStatus() {
    auto update = services_->GetRequired<Ulzo::Services::IUpdateCheckService>();
    services_->GetRequired<BackgroundExecutor>()->Run(
        [update] { update->CheckForUpdates(); }, this,
        [this, update](std::exception_ptr) {
            services_->GetRequired<AppViewModels::MainViewModel>()->SetUpdateStatus(*update);
        });
}

void App::ShutDownBackgroundWork() {
    // The update check may be waiting on a slow server; it is not worth
    // keeping the closing application for.
    try {
        if (loaded_) services_->GetRequired<Ulzo::Services::IUpdateCheckService>()->Stop();
    } catch (...) {
        logger_.LogError(std::current_exception(), "Stopping the update check failed");
    }
    // Waits for what is still running (a load, an open or save); their
    // outcomes are dropped, since nothing is left to show them.
    try {
        services_->GetRequired<BackgroundExecutor>()->Shutdown();
    } catch (...) {
        logger_.LogError(std::current_exception(), "Stopping the background work failed");
    }
    // The workers end with the application, each closing the library; left
    // to static destruction they would be torn down while still running.
    if (warmUpStarted_) EphemerisEngine::SwissEphemerisThreadPool::Shutdown();
}

QFuture<void> App::WarnOfMissingEphemerisFilesAsync() {
    if (!dataCheck_ || dataCheck_->MissingCoreFiles.empty()) return QtFuture::makeReadyFuture();
    const std::string text = dataCheck_->Describe("Reinstalling the application restores them.");
    services_->GetRequired<IOperationFailureReporter>()->Log(MissingFilesTitle, text);
    return services_->GetRequired<IShowMessageDialogService>()->ShowErrorDialogAsync(MissingFilesTitle, text,
                                                                                     mainWindow_);
}

void App::OpenRequestedWorkspaceFile() {
    if (fileRequests_) fileRequests_->StartupPermitted();
}

void App::AboutMenuItem_Click() {
    auto dialog = services_->GetRequired<AppViewModels::IAboutDialogFactory>()->Create();
    if (!dialog) return;
    if (mainWindow_) dialog->setParent(mainWindow_, dialog->windowFlags());
    // Modal without an event loop of its own: the call returns at once and
    // the window goes once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog.release()->open();
}

}  // namespace Ulzo::Composition
